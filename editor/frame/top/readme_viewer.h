// The ReadMe that the installer puts beside the program, shown by the desktop's viewer.
#pragma once

#include "platform/messages.h"
#include "platform/types.h"

namespace frame {

// Posted to the main window when the viewer could not show the ReadMe.
constexpr UINT kReadMeNotShown = WM_USER + 120;

// Opens the ReadMe with xdg-open, started from its arguments; a failure comes back later
// as kReadMeNotShown.
void showReadMe();

// The main window's handler of kReadMeNotShown: says that no viewer could show the file.
LRESULT readMeNotShown(HWND window, UINT message, WPARAM exitStatus, LPARAM lParam);

} // namespace frame
