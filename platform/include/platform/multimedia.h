// The system's MIDI devices, as far as a program that leaves all MIDI work to a library
// needs to know them: how many there are. The platform knows no MIDI itself: the MIDI
// library installs the counters when it is loaded, and without it there are no devices.
#pragma once

#include "platform/types.h"

UINT midiOutGetNumDevs();
UINT midiInGetNumDevs();

using MidiDeviceCounter = UINT (*)();
// Null counters: no devices.
void SetMidiDeviceCounters(MidiDeviceCounter outputs, MidiDeviceCounter inputs);
