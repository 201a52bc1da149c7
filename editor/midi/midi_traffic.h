// Every message the editor hands to the library or takes from it, told to whoever watches
// (the MIDI Monitor) as it passes.
#pragma once

#include <cstdint>
#include <span>

namespace midi {

// The input port: a port number of no output.
inline constexpr short kInputPort = -1;

// port: the output port the message went to, or kInputPort for a received one.
void noteTraffic(short port, std::span<const std::uint8_t> message);

} // namespace midi
