// The Keyboard window: plays notes on the receive channel of the selected Part, to the
// System Exclusive output port, so that an edit can be heard without a song.
#pragma once

#include "platform/types.h"

#include <array>

namespace midi {

inline constexpr int kKeysId = 101;
inline constexpr int kVelocityBarId = 102;
inline constexpr int kVelocityLabelId = 103;
inline constexpr int kKeyboardPartLabelId = 104;
inline constexpr int kKeyboardOctaveLabelId = 105;

inline constexpr int kLowestOctave = -1;
inline constexpr int kHighestOctave = 7; // its upper row ends at note 119
inline constexpr int kDefaultOctave = 3; // the lower row starts at note 48 (C3)
inline constexpr int kDefaultVelocity = 100;

struct SoundingNote {
    bool on = false;
    BYTE channel = 0;
    BYTE note = 0;
};

struct KeyboardState {
    HWND window = nullptr;
    int octave = kDefaultOctave;
    int velocity = kDefaultVelocity;
    // By key of the window, so that each release ends the very note its press began.
    std::array<SoundingNote, 24> sounding{};
};

inline KeyboardState keyboard;

// Command "&Keyboard...": opens the window, or brings it to the front.
LRESULT keyboardCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
// Closes the window, ending its notes.
void closeKeyboard();
// The Part selector changed the selected Part.
void keyboardFollowPart();

extern "C" BOOL FPKEYBOARD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

} // namespace midi
