#pragma once

#include "synth_state.h"

#include <cstdint>

namespace gssynth {

// Plays one channel message on the Part of `block`, which receives on the message's channel.
void playChannelMessage(SynthState& state, int block, std::uint8_t status, std::uint8_t data1,
                        std::uint8_t data2);

} // namespace gssynth
