// Panic: silence every output, whatever a song or a keyboard left sounding.
#pragma once

namespace midi {

// All Notes Off, then Reset All Controllers, on all 16 channels of every configured output
// port, opened for it when no song holds them; false after the first refusal, whose error
// has been shown. Nothing is sent while MIDI is off.
bool sendPanic();

} // namespace midi
