// What the library keeps in its own keys of the "MIDI Lib" section of MIDILib.INI.
#pragma once

#include "core/port_config.h"

#include <string>

namespace midilib {

PortNames readSavedPortNames();
// Ports, Out1 ... Out16 and In, each read and written as one set, so that a choice saved by
// another program at the same moment is found whole or not at all. Nothing is written when
// the set is unchanged; false when the write failed.
bool writeSavedPortNames(const PortNames& names);
// The environment variable ZANDOR_MIDI_CAPTURE, else the key CaptureFile; empty for none.
std::string captureFilePath();
// The variable ZANDOR_MIDI_CAPTURE_AT_ONCE, else the key CaptureAtOnce: "1" makes the capture
// port say that it needs no pause after a message.
bool captureAppliesAtOnce();

} // namespace midilib
