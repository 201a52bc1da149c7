// Our Program Manager: a hidden window of class "PROGMAN" that answers DDE conversations on
// the application and topic "PROGMAN" and carries out CreateGroup and AddItem as menu entries
// (desktop_entries.h). It closes when its last conversation ends.
#pragma once

#include "platform/types.h"

namespace setup {

inline constexpr const char* progmanName = "PROGMAN";

// Starts the service; null when its window cannot be made.
HWND startProgmanService();

// The service's window procedure, for a window of class "PROGMAN".
LRESULT progmanServiceWndProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace setup
