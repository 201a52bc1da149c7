// What the library has received, taken on the program's thread when its notice arrives
// and handed to whoever listens: Read from Module while it reads.
#pragma once

namespace midi {

// Takes every message waiting in the library; each goes to the listeners of the MIDI
// state.
void takeReceivedMessages();

} // namespace midi
