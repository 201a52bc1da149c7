// What the frame holds while the program runs: its instance and windows, the open page and
// the configuration read at start-up. Set in the order the start-up gives.
#pragma once

#include "frame/base/directory_check.h"
#include "frame/base/file_names.h"
#include "frame/base/loaded_picture.h"
#include "gs/module_timing.h"
#include "platform/gdi.h"
#include "platform/menus.h"
#include "platform/types.h"

#include <string>
#include <vector>

namespace frame {

struct FrameState {
    HINSTANCE hInstApp = nullptr;
    HINSTANCE hResLib = nullptr;
    HWND hwndMain = nullptr;
    HWND hwndToolBar = nullptr;
    HMENU hMenuMain = nullptr;
    // The open editor page, or null; it gets the focus back after every message box.
    HWND hwndPage = nullptr;
    // The open About box, or null.
    HWND hwndAbout = nullptr;
    // The "Sending Patch" window of a long whole-patch send, or null.
    HWND hwndSendMeter = nullptr;
    // Editor pages open below the main window as it was created, even after it moved.
    int mainWindowBottom = 0;
    std::string szProgramDir;
    // The command of the open page, or 0.
    WORD curPageCmd = 0;

    // The configuration of KZQMIDI.INI and MIDILib.INI, as read at start-up.
    std::string szPortInThru;
    std::string szPortOutSysEx;
    std::string szPortOutThru;
    FileDirectories fileDirectories; // szDirMID, szDirSCD, szDirMPS
    std::string szMidiLibConfig;
    // The About box and its fanfare open the start-up.
    bool startUpFanfare = true;
    // Escape, Enter or a click asked the About box to end its fanfare and close.
    bool aboutClosesAfterFanfare = false;
    // Whole-patch sends carry runs of consecutive addresses per data set (PackedSend=1).
    bool packedSend = false;
    // The row of gs::kTimingProfiles chosen (ModuleTiming=) and the pauses every send of
    // System Exclusive keeps (PauseMs=, ResetPauseMs= for Custom).
    std::size_t timingProfile = 0;
    gs::ModuleTiming moduleTiming;
    // A Verify follows every whole-patch send (VerifyAfterSend=1).
    bool verifyAfterSend = false;

    // The buffers each kind of file keeps between its dialogs.
    FileNames scdFileNames;
    FileNames mpsFileNames;
    FileNames importFileNames;
    FileNames exportFileNames;
    FileNames songFileNames;
    FileNames songOutputFileNames;
    FileNames midFileNames;

    // One picture a window: the About box can open over the Scale Tuning page, whose
    // picture stays loaded meanwhile.
    std::vector<LoadedPicture> pictures;
    // The About box's lines: line 1 in the large font, lines 2, 4 and 6 in the small one;
    // both live while the box is open.
    HFONT aboutSmallFont = nullptr;
    HFONT aboutLargeFont = nullptr;
};

FrameState& frameState();
// As a fresh program holds it.
void resetFrameState();

} // namespace frame
