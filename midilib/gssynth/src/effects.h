#pragma once

#include "synth_state.h"

namespace gssynth {

// A macro sets the effect's parameters to its preset, as on the module; the parameters
// then go to FluidSynth's reverb and chorus as near as they can.
void applyReverbMacro(SynthState& state, int block);
void applyReverb(SynthState& state, int block);
void applyChorusMacro(SynthState& state, int block);
void applyChorus(SynthState& state, int block);

} // namespace gssynth
