// The built-in synthesizer's settings. Each is an environment variable, else a key of the
// "MIDI Lib" section of MIDILib.INI; empty leaves the synthesizer's own choice.
//   ZANDOR_SYNTH_SOUNDFONT  SynthSoundFont  the SoundFont file
//   ZANDOR_SYNTH_AUDIO      SynthAudio      "auto", a FluidSynth audio driver, "file", "none"
//   ZANDOR_SYNTH_WAV        SynthWavFile    the WAV file that "file" writes
#pragma once

#include "gssynth/gs_synth.h"

namespace midilib {

inline constexpr const char* kSoundFontEnvironmentVariable = "ZANDOR_SYNTH_SOUNDFONT";

gssynth::GsSynthConfig readSynthConfig();

} // namespace midilib
