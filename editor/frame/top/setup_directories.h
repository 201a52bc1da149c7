// The dialog "SetupDirectories" where the user sets the three file directories.
#pragma once

#include "platform/types.h"

namespace frame {

extern "C" BOOL FPSETUPDIRECTORIES(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace frame
