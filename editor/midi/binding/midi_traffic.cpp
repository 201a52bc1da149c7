/*
 * Passes each message, or each second's message count of a song, straight to the watcher
 * registered for it, and drops it when none is set.
 */
#include "midi/binding/midi_traffic.h"

#include "midi/binding/midi_state.h"

namespace midi {

void noteTraffic(short port, std::span<const std::uint8_t> message) {
    if (midiState().watcher != nullptr) {
        midiState().watcher(port, message);
    }
}

void noteSongSecond(std::uint32_t messages) {
    if (midiState().songWatcher != nullptr) {
        midiState().songWatcher(messages);
    }
}

} // namespace midi
