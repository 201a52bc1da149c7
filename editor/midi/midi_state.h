// The flags that decide whether and how the editor talks to MIDILib.DLL.
#pragma once

#include "platform/types.h"

namespace midi {

// Non-zero while MIDI can be used: 1 once MIDI set-up begins, then the number of
// configured output ports after every port-list rebuild, 0 after MIDI is switched off.
inline WORD midiEnabled = 0;
// The library plays a song and owns the open ports: a start succeeded and no stop
// notification has arrived since.
inline bool playing = false;
// Output ports the library has configured; 0 until the first port-list rebuild.
inline WORD outPortCount = 0;

} // namespace midi
