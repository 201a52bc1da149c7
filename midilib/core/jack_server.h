// The JACK server and its MIDI ports. A machine without a server is normal here, so libjack
// is kept from printing its failure to reach one.
#pragma once

#include <string>
#include <vector>

namespace midilib {

// Once for the process; every later failure of libjack stays quiet.
void silenceJackMessages();

// The full names ("client:port") of the server's MIDI ports that have these JackPortFlags
// (JackPortIsInput: the ports that take messages), in one snapshot; none without a server.
std::vector<std::string> jackMidiPorts(unsigned long flags);

} // namespace midilib
