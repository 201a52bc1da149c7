#pragma once

#include "synth_state.h"

namespace gssynth {

// Handlers of the address map: each turns a group of parameters into FluidSynth state.
// `block` is the Part's block for Part parameters and -1 for global ones.
void applyMasterTune(SynthState& state, int block);
void applyMasterVolume(SynthState& state, int block);
void applyMasterPan(SynthState& state, int block);
void applyTone(SynthState& state, int block);
void applyReceiveChannel(SynthState& state, int block);
void applyMonoPoly(SynthState& state, int block);
void applyPartType(SynthState& state, int block);
void applyTuning(SynthState& state, int block);
void applyLevel(SynthState& state, int block);
void applyPan(SynthState& state, int block);
void applyChorusSend(SynthState& state, int block);
void applyReverbSend(SynthState& state, int block);
// The vibrato, filter and envelope offsets, master pan and the controller matrix applied
// to the controller values the Part has received.
void applyGenerators(SynthState& state, int block);
void applyControllerMatrix(SynthState& state, int block);

// Gives a note that has just started its place when the Part's pan is random.
void placeNote(SynthState& state, int block, int playedKey);
// Ends every note the Part plays.
void releaseNotes(SynthState& state, int block);
// The bender value to give FluidSynth: a negative bend depth turns the bender around.
int fluidBend(const SynthState& state, int block);

} // namespace gssynth
