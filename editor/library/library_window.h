// The Patch Library window: every set-up file under a folder, with a search over names and
// sounds, audition on the module by selecting, Use, Compare and A/B.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

namespace library {

inline constexpr int kSearchId = 101;
inline constexpr int kListId = 102;
inline constexpr int kStatusId = 103;
inline constexpr int kFolderLabelId = 104;
inline constexpr int kCompareId = 105;
inline constexpr int kAbId = 106;
inline constexpr int kFolderId = 107;

// The scanner has reports waiting (posted from its thread).
inline constexpr UINT kReportsWaiting = WM_USER + 1;

// The columns of the list, left to right.
enum Column { kNameColumn, kFolderColumn, kKindColumn, kDateColumn, kPartsColumn, kEffectsColumn };

// Command "&Patch Library...": opens the window, or brings it to the front.
LRESULT patchLibraryCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// Closes the window; the module gets the current patch back.
void closePatchLibrary();
// The main loop's turn for the window: its keys (Up and Down in the search field, Ctrl+B)
// and its dialog navigation. True when the message was handled.
bool patchLibraryMessage(MSG& message);

extern "C" BOOL FPPATCHLIBRARY(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace library
