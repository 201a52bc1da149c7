// Whether a JACK server runs. A machine without one is normal here, so libjack is kept from
// printing its failure to reach one.
#pragma once

namespace midilib {

// Once for the process; every later failure of libjack stays quiet.
void silenceJackMessages();
bool jackServerRunning();

} // namespace midilib
