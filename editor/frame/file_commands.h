// The File commands for patch files, the Sounds commands for multi-part sounds, the
// question before unsaved changes are thrown away and the main window's title.
#pragma once

#include "platform/types.h"

namespace frame {

// 0 when the patch is unchanged (nothing asked), else IDYES, IDNO or IDCANCEL. A Yes whose
// save fails or whose Save As is cancelled comes back as IDCANCEL, so the caller keeps the
// changes.
int askSaveChanges();

// The main window's caption for the patch name.
void setMainTitle(const char* name);

// These handlers share one signature, though their bodies use at most `window`, as the owner of
// the dialog they open.
LRESULT newCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT openCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// Goes on to Save As while the current name is still UNTITLED.
LRESULT saveCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT saveAsCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// Starts in the patch files' directory, not the songs' one.
LRESULT importCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT exportCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT multiPartLoadCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT multiPartSaveCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace frame
