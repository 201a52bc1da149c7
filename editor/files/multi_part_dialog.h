// The dialogs "MPL" (where to load a multi-part sound) and "MPS" (never reached: saving
// multi-part sounds is not offered).
#pragma once

#include "platform/types.h"

namespace files {

constexpr int kMplTitleId = 3425;
constexpr int kMplRangeId = 3424;
constexpr int kMplStartPartId = 3426;
constexpr int kMplChannelId = 3427;
constexpr int kMplMuteId = 3428;

// Ends with 1 when both numbers were read, else 0.
extern "C" BOOL FPEDITMPL(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
extern "C" BOOL FPEDITMPS(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace files
