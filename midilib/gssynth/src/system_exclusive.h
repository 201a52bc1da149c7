#pragma once

#include "synth_state.h"

#include <cstdint>
#include <span>

namespace gssynth {

// Acts on a complete System Exclusive message (F0 ... F7): GS data sets for the module's
// device ID with a good checksum, GM System On and the universal master volume.
void playSystemExclusive(SynthState& state, std::span<const std::uint8_t> message);

} // namespace gssynth
