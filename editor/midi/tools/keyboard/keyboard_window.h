// The Keyboard window: plays notes on the receive channel of the selected Part, to the
// System Exclusive output port, so that an edit can be heard without a song.
#pragma once

#include "platform/types.h"

namespace midi {

inline constexpr int kKeysId = 101;
inline constexpr int kVelocityBarId = 102;
inline constexpr int kVelocityLabelId = 103;
inline constexpr int kKeyboardPartLabelId = 104;
inline constexpr int kKeyboardOctaveLabelId = 105;

// Command "&Keyboard...": opens the window, or brings it to the front.
LRESULT keyboardCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// Closes the window, ending its notes.
void closeKeyboard();
// The Part selector changed the selected Part.
void keyboardFollowPart();

extern "C" BOOL FPKEYBOARD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
