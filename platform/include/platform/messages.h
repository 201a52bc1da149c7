// Window messages: sending on the owning thread, posting from any thread.
#pragma once

#include "platform/types.h"

constexpr UINT WM_USER = 0x0400;

// Calls the window's procedure at once and returns its result.
LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

// Queues the message for the window; safe from any thread, and messages posted from one
// thread arrive in the order they were posted. False when the window does not exist.
BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
