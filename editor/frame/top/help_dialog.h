// The Help dialog "Help".
#pragma once

#include "platform/types.h"

namespace frame {

extern "C" BOOL FPHELP(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace frame
