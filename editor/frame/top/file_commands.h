// The File commands for patch files and the Sounds commands for multi-part sounds.
#pragma once

#include "platform/types.h"

namespace frame {

// The patch file the Open names hold (as chosen or given) replaces the patch and becomes the
// current file; a refused file is reported and changes nothing.
void openChosenPatch();

LRESULT newCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT openCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT saveCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT saveAsCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT importCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT exportCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT putSetUpIntoSongCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT multiPartLoadCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT multiPartSaveCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace frame
