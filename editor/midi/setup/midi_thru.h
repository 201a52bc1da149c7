// MIDI Thru on and off, and its command. The library passes the input to the Thru output
// port on its own; the program only switches it.
#pragma once

#include "platform/types.h"
#include "player/playback.h"

namespace midi {

// Switches Thru, then lets a song stopped for it go on from where it stopped.
void toggleThru();
// What runs after the stop when Thru is switched while a song plays.
extern const player::Continuation toggleThruContinuation;

// From the accelerator key it does nothing while Thru is unavailable.
LRESULT thruCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace midi
