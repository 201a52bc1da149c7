// The system's MIDI devices, as far as a program that leaves all MIDI work to a library
// needs to know them: how many there are.
#pragma once

#include "platform/types.h"

// Output devices: the ALSA sequencer's and JACK's MIDI input ports of hardware and other
// programs, and the built-in synthesizer, which is always there as a sound card's was.
UINT midiOutGetNumDevs();
// Input devices: the ALSA sequencer's and JACK's MIDI output ports.
UINT midiInGetNumDevs();
