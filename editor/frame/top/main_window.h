// The main window: the class "Zandor!", its creation from "DlgMain" and its procedure.
#pragma once

#include "platform/types.h"

namespace frame {

// Registers the class "Zandor!" for the program; false when that fails.
bool registerMainWindowClass();

// Creates the hidden main window with its toolbar and Part 1 selected; false on any failure.
bool createMainWindow();

extern "C" LRESULT FRAMEWNDPROC(HWND window, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace frame
