/*
 * Forwards each message to the watcher in the MIDI state, if one is set.
 */
#include "midi/midi_traffic.h"

#include "midi/midi_state.h"

namespace midi {

void noteTraffic(short port, std::span<const std::uint8_t> message) {
    if (midiState().watcher != nullptr) {
        midiState().watcher(port, message);
    }
}

} // namespace midi
