#include "command_dispatch.h"

#include "dialog_services.h"
#include "frame_commands.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace frame {
namespace {

// Rows with a null handler stand for commands whose work is still being built.
constexpr CommandRow kCommandTable1[] = {
    {1225, nullptr},     // New
    {1226, nullptr},     // Open
    {1227, nullptr},     // Save
    {1228, nullptr},     // Save As
    {1229, exitCommand}, // Exit
    {1245, nullptr},     // Reset to Current (sendPatch)
    {1246, copyCommand}, // Copy, never enabled
    {1276, nullptr},     // Load MIDI File
    {1277, nullptr},     // Play/Pause
    {1278, nullptr},     // Rewind
    {1279, nullptr},     // Thru
    {1725, setupDirectoriesCommand},
    {1727, nullptr}, // MIDI Ports
    {1825, helpCommand},
    {1826, aboutCommand},
};

constexpr CommandRow kCommandTable2[] = {
    {2247, nullptr}, // Basic Part Settings #1
    {2248, nullptr}, // Basic Part Settings #2
    {2249, nullptr}, // Tone/Rhythm/Voice Reserve
    {2250, nullptr}, // Scale Tuning / Rx Flags
    {2251, nullptr}, // Modulation / Pitch Bend
    {2252, nullptr}, // Aftertouch
    {2253, nullptr}, // Continuous Controllers
    {2245, nullptr}, // Master
    {2246, nullptr}, // Reverb/Chorus
    {2322, nullptr}, // Decrement Part
    {2323, nullptr}, // Increment Part
    {2234, nullptr}, // Multi-Part Load
    {2235, nullptr}, // Multi-Part Save, never enabled
    {2324, panicCommand},
};

const CommandRow* findCommand(std::span<const CommandRow> table, WPARAM command) {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [command](const CommandRow& r) { return r.command == command; });
    return row == table.end() ? nullptr : &*row;
}

} // namespace

LRESULT dispatchCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    const CommandRow* row = findCommand(kCommandTable1, wParam);
    if (row == nullptr) {
        row = findCommand(kCommandTable2, wParam);
    }
    if (row == nullptr || row->handler == nullptr) {
        showDebugText("Not yet available");
        return 1;
    }
    return row->handler(window, message, wParam, LOWORD(lParam), HIWORD(lParam));
}

} // namespace frame
