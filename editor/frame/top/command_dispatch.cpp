/*
 * Maps the command numbers of the main window to their handlers and runs the handler for a
 * WM_COMMAND. commandTables hands out both tables as read-only views, and dispatchCommand walks
 * them in that order until findCommand returns a row. The handler's result becomes the result of
 * the call. A number without a row shows a debug text and returns 1. The tables are constant, so
 * the dispatcher itself keeps no state between calls.
 */
#include "command_dispatch.h"

#include "explore/windows/mixer_window.h"
#include "explore/windows/morph_window.h"
#include "explore/windows/randomize_dialog.h"
#include "file_commands.h"
#include "frame/base/command_ids.h"
#include "frame/base/dialog_services.h"
#include "frame_commands.h"
#include "library/library_window.h"
#include "midi/setup/midi_ports_command.h"
#include "midi/setup/midi_thru.h"
#include "midi/tools/keyboard/keyboard_window.h"
#include "midi/tools/monitor/midi_monitor.h"
#include "midi/tools/readback/read_from_module.h"
#include "midi/tools/readback/verify_module.h"
#include "module_timing_dialog.h"
#include "packed_transfer.h"
#include "page_commands.h"
#include "pages/undo_steps.h"
#include "player/transport_commands.h"
#include "verify_after_send.h"

#include <algorithm>
#include <iterator>
#include <span>

namespace frame {
namespace {

// A new command gets a row here or in the second table. The order of rows matters only if a number
// occurs twice, when the first row wins.
constexpr CommandRow kCommandTable1[] = {
    {cmd::kNew, newCommand},
    {cmd::kOpen, openCommand},
    {cmd::kSave, saveCommand},
    {cmd::kSaveAs, saveAsCommand},
    {cmd::kExit, exitCommand},
    {cmd::kImport, importCommand},
    {cmd::kExportMidiFile, exportCommand},
    {cmd::kPutSetUpIntoSong, putSetUpIntoSongCommand},
    {cmd::kResetToCurrent, resetToCurrentCommand},
    {cmd::kUndo, pages::undoCommand},
    {cmd::kRedo, pages::redoCommand},
    {cmd::kCopy, copyCommand}, // Copy, never enabled
    {cmd::kLoadMidiFile, player::loadMidiFileCommand},
    {cmd::kPlayPause, player::playPauseCommand},
    {cmd::kRewind, player::rewindCommand},
    {cmd::kThru, midi::thruCommand},
    {cmd::kKeyboard, midi::keyboardCommand},
    {cmd::kMonitor, midi::monitorCommand},
    {cmd::kReadFromModule, midi::readFromModuleCommand},
    {cmd::kVerifyModule, midi::verifyModuleCommand},
    {cmd::kMixer, explore::mixerCommand},
    {cmd::kDirectories, setupDirectoriesCommand},
    {cmd::kPackedPatchTransfer, packedTransferCommand},
    {cmd::kModuleTiming, moduleTimingCommand},
    {cmd::kVerifyAfterSend, verifyAfterSendCommand},
    {cmd::kMidiPorts, midi::midiPortsMenuCommand},
    {cmd::kHelpIndex, helpCommand},
    {cmd::kAbout, aboutCommand},
};

// The page commands share one handler, which can tell them apart by the command number it is
// passed.
constexpr CommandRow kCommandTable2[] = {
    {cmd::kPageBasic1, openPageCommand},         // Basic Part Settings #1
    {cmd::kPageBasic2, openPageCommand},         // Basic Part Settings #2
    {cmd::kPageToneRhythm, openPageCommand},     // Tone/Rhythm/Voice Reserve
    {cmd::kPageScaleReceive, openPageCommand},   // Scale Tuning / Rx Flags
    {cmd::kPageModBend, openPageCommand},        // Modulation / Pitch Bend
    {cmd::kPageAftertouch, openPageCommand},     // Aftertouch
    {cmd::kPageControllers, openPageCommand},    // Continuous Controllers
    {cmd::kPageMaster, openPageCommand},         // Master
    {cmd::kPageReverbChorus, openPageCommand},   // Reverb/Chorus
    {cmd::kDecrementPart, decrementPartCommand}, // previous Part
    {cmd::kIncrementPart, incrementPartCommand}, // next Part
    {cmd::kMultiPartLoad, multiPartLoadCommand}, // Multi-Part Load
    {cmd::kMultiPartSave, multiPartSaveCommand}, // Multi-Part Save, never enabled
    {cmd::kPatchLibrary, library::patchLibraryCommand},
    {cmd::kMorph, explore::morphCommand},
    {cmd::kRandomize, explore::randomizeCommand},
    {cmd::kPanic, panicCommand},
};

// The result points into the table rather than to a copy, so it may outlive the span but not the
// table; null means no match.
const CommandRow* findCommand(std::span<const CommandRow> table, WPARAM command) {
    const auto row = std::find_if(table.begin(), table.end(),
                                  [command](const CommandRow& r) { return r.command == command; });
    return row == table.end() ? nullptr : &*row;
}

} // namespace

// The spans refer to constants with static storage, so callers may keep them. The array's length
// is part of the return type: a third table needs the declaration changed along with this list.
std::array<std::span<const CommandRow>, 2> commandTables() {
    return {kCommandTable1, kCommandTable2};
}

LRESULT dispatchCommand(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // The temporary array lives until the loop ends. kPanic, for example, has no row in the first
    // table and is found in the last row of the second.
    for (std::span<const CommandRow> table : commandTables()) {
        if (const CommandRow* row = findCommand(table, wParam)) {
            // The handler gets lParam as two words: 0x00030001 gives low 1 and high 3.
            return row->handler(window, message, wParam, LOWORD(lParam), HIWORD(lParam));
        }
    }
    showDebugText("Not yet available");
    return 1;
}

} // namespace frame
