#pragma once

#include "synth_state.h"

#include <cstdint>
#include <span>

namespace gssynth {

// Writes bytes from a GS address on, as a data set does, and turns what changed into
// synthesizer state. Addresses the module does not have are skipped.
void writeGs(SynthState& state, std::uint8_t high, std::uint8_t mid, std::uint8_t low,
             std::span<const std::uint8_t> data);

// The same for one byte of a Part's 40 1x page or 40 2x page, as channel messages change them.
void writePartByte(SynthState& state, int block, int at, std::uint8_t value);
void writeMatrixByte(SynthState& state, int block, MatrixSource source,
                     MatrixDestination destination, std::uint8_t value);

// The state after a GS reset: every parameter at its default and applied.
void resetModule(SynthState& state);

} // namespace gssynth
