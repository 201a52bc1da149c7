// How many MIDI devices the system has, as the program's MIDI set-up counts them before it
// asks the library for ports.
#pragma once

namespace midilib {

// The ALSA sequencer's and JACK's MIDI input ports of hardware and other programs, and the
// built-in synthesizer, which is always there as a sound card's was.
unsigned outputDeviceCount();
// The ALSA sequencer's and JACK's MIDI output ports.
unsigned inputDeviceCount();

} // namespace midilib
