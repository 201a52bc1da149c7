// The progress control class "meter": a range of steps and the steps done, drawn as a bar.
#pragma once

#include "platform/messages.h"

inline constexpr const char* meterClassName = "meter";

// wParam: the number of steps.
inline constexpr UINT MTR_SETRANGE = WM_USER;
// wParam: the steps done.
inline constexpr UINT MTR_SETPOSITION = WM_USER + 2;

// Where a meter keeps its state in its window words.
inline constexpr int meterRangeWord = 0;
inline constexpr int meterPositionWord = 2;
inline constexpr int meterWindowBytes = 4;
