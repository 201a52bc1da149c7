// The Tone/Rhythm / Voice Reserve page: the Part type of all 16 Parts and their voice
// reserve under the common limit.
#pragma once

#include "platform/types.h"

namespace pages {

constexpr int kVoiceReserveLimit = 24;

// Checks, in every column, the button of that Part's current Part type. Leaves block 15
// loaded in the value table.
void refreshPartTypes(HWND page);
// True when the voice reserve of `number` may become `value`; otherwise shows message 2002.
bool checkVoiceReserve(int number, int value);

} // namespace pages

extern "C" BOOL FPTRVR(HWND page, UINT message, WPARAM wParam, LPARAM lParam);
