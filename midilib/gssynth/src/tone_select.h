#pragma once

#include <fluidsynth.h>

namespace gssynth {

// Selects on a FluidSynth channel the preset a Part's tone plays. A variation the SoundFont
// lacks falls back to its sub-capital (the bank's multiple of 8), then to the capital tone
// of bank 0; a missing drum set to its family, then the standard set.
bool selectTone(fluid_synth_t* synth, int soundFontId, int channel, bool rhythm, int bank,
                int program);

} // namespace gssynth
