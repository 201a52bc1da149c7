// Every message the editor hands to the library or takes from it, told to whoever watches
// (the MIDI Monitor) as it passes; the song, which the library plays by itself, as a count
// each second.
#pragma once

#include <cstdint>
#include <span>

namespace midi {

// The input port: a port number of no output.
inline constexpr short kInputPort = -1;

// port: the output port the message went to, or kInputPort for a received one.
void noteTraffic(short port, std::span<const std::uint8_t> message);

// The library's notice after each second of a song while it is asked to count.
void noteSongSecond(std::uint32_t messages);

} // namespace midi
