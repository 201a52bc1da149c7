// The few steps every user of MIDILib.DLL wraps its work in.
#pragma once

namespace midi {

// True when the ports may be used now. While a song plays they are open already;
// otherwise they are opened with notifications to the main window, and what the library
// has to tell of an output that works only in part is shown.
bool openMidiPorts();
// Nothing while a song plays: the song keeps the ports.
void closeMidiPorts();
// Shows the library's pending error text in the "MIDI I/O Error" box, or once the About box
// has closed while it is up; true when there was one.
bool reportMidiError();
// Controller 64 (the damper pedal) to 0 on all 16 channels of every output port; false
// after the first refused call, whose error has been shown.
bool releaseSustainAllPorts();

} // namespace midi
