// Short messages the editor itself plays (the Keyboard window), given to the library's
// System Exclusive output port, where the patch goes, so that they reach the same module.
#pragma once

#include "platform/types.h"

namespace midi {

// Opens and closes the ports around the message (nothing to do while a song plays);
// a refusal shows the library's text. Nothing is sent while MIDI is off.
void sendToSysExPort(BYTE status, BYTE data1, BYTE data2);

} // namespace midi
