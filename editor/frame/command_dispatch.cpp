/*
 * Routes a WM_COMMAND of the main window to its handler by looking the command number up in two
 * constant tables. dispatchCommand searches the first table, then the second, and returns the
 * handler's result; a number found in neither gets a debug text instead. The handlers share one
 * signature, so a new command needs a handler of that form and a row here.
 */
#include "command_dispatch.h"

#include "dialog_services.h"
#include "file_commands.h"
#include "frame_commands.h"
#include "midi/midi_ports_command.h"
#include "midi/midi_thru.h"
#include "page_commands.h"
#include "pages/undo_steps.h"
#include "player/transport_commands.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace frame {
namespace {

constexpr CommandRow kCommandTable1[] = {
    {1225, newCommand},
    {1226, openCommand},
    {1227, saveCommand},
    {1228, saveAsCommand},
    {1229, exitCommand}, // Exit
    {1230, importCommand},
    {1231, exportCommand}, // Export MIDI File
    {1245, resetToCurrentCommand},
    {1247, pages::undoCommand},
    {1248, pages::redoCommand},
    {1246, copyCommand}, // Copy, never enabled
    {1276, player::loadMidiFileCommand},
    {1277, player::playPauseCommand},
    {1278, player::rewindCommand},
    {1279, midi::thruCommand},
    {1725, setupDirectoriesCommand},
    {1727, midi::midiPortsMenuCommand},
    {1825, helpCommand},
    {1826, aboutCommand},
};

// The nine pages 2245 to 2253 share openPageCommand, which can tell them apart by the command
// number it is passed.
constexpr CommandRow kCommandTable2[] = {
    {2247, openPageCommand},      // Basic Part Settings #1
    {2248, openPageCommand},      // Basic Part Settings #2
    {2249, openPageCommand},      // Tone/Rhythm/Voice Reserve
    {2250, openPageCommand},      // Scale Tuning / Rx Flags
    {2251, openPageCommand},      // Modulation / Pitch Bend
    {2252, openPageCommand},      // Aftertouch
    {2253, openPageCommand},      // Continuous Controllers
    {2245, openPageCommand},      // Master
    {2246, openPageCommand},      // Reverb/Chorus
    {2322, decrementPartCommand}, // previous Part
    {2323, incrementPartCommand}, // next Part
    {2234, multiPartLoadCommand}, // Multi-Part Load
    {2235, multiPartSaveCommand}, // Multi-Part Save, never enabled
    {2324, panicCommand},
};

// The pointer leads into the table itself, so it stays valid as long as the table does; null means
// no row matched.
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
    if (row == nullptr) {
        showDebugText("Not yet available");
        return 1;
    }
    // lParam is split for the handler: 0x00020001 arrives as low 1 and high 2.
    return row->handler(window, message, wParam, LOWORD(lParam), HIWORD(lParam));
}

} // namespace frame
