// What the Keyboard window plays: its octave, its velocity and the notes it has begun.
#pragma once

#include "platform/types.h"

#include <array>

namespace midi {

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

KeyboardState& keyboardState();
// As a fresh program holds it.
void resetKeyboardState();

} // namespace midi
