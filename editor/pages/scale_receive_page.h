// The Scale Tuning / Rx Flags page: the receive switches of the current Part as check boxes,
// its scale tuning, and the small picture.
#pragma once

#include "platform/types.h"

namespace pages {

// Given back before the page window is destroyed.
void releaseSmallPicture(HWND page);

} // namespace pages

extern "C" BOOL FPSTRF(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
