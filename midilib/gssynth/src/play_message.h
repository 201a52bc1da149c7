#pragma once

#include "synth_state.h"

#include <cstdint>
#include <span>

namespace gssynth {

// One complete message: a channel message with its data bytes (no running status), or a
// System Exclusive message from F0 to F7. Other messages are ignored.
void playMessage(SynthState& state, std::span<const std::uint8_t> message);

} // namespace gssynth
