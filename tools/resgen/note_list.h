// A note list: the text form of a one-track Standard MIDI File.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

// Reads a note list and writes the song as a format 0 Standard MIDI File: the 14-byte
// header, then one track chunk. Lines (times in ticks, channels 1 to 16, keys as C4 = 60,
// F#3, Bb2 or a number):
//   division TICKS          ticks per quarter note
//   tempo BPM
//   name "TEXT" | text "TEXT" | copyright "TEXT"
//   gsreset
//   at TICK                 time of the set-up lines that follow
//   channel CH [program N] [volume N] [pan N] [reverb N] [chorus N]
//   note CH START LENGTH KEY VELOCITY
//   tail TICKS              time from the last note's end to the end of the track
// Throws std::runtime_error naming the line on any fault.
std::vector<std::uint8_t> noteListToSmf(const std::string& text);

} // namespace resgen
