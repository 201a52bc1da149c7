// The list of the ports MIDILib.DLL has configured, the stored port names matched against
// it, and the routing of System Exclusive data and MIDI Thru to the chosen output ports.
#pragma once

namespace midi {

// Reads the library's Thru state into thruOn and the toolbar's Thru button.
void refreshThruState();
// Rebuilds the list when the library's configuration text changed since the last build;
// stored names that match no configured port are replaced by port 0's.
void refreshPortList();
// Writes both INI files and hands the SysEx and Thru ports to the library; message 1044
// when no output port is configured.
void applyRouting();

} // namespace midi
