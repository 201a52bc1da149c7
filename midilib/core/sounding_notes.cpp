/*
 * Counts the note-ons still open for each port, channel and note, so that releaseAll() can send as
 * many note-offs as track() has seen unanswered note-ons.
 */
#include "core/sounding_notes.h"

#include <algorithm>

namespace midilib {

void SoundingNotes::track(std::uint8_t port, Bytes message) {
    if (message.size() != 3) {
        return;
    }
    const std::uint8_t kind = message[0] & 0xF0;
    if (kind != 0x80 && kind != 0x90) {
        return;
    }
    const std::uint8_t channel = message[0] & 0x0F;
    const std::uint8_t note = message[1];
    auto it = std::find_if(keys_.begin(), keys_.end(), [&](const Key& k) {
        return k.port == port && k.channel == channel && k.note == note;
    });
    // A note-on with velocity 0 is a note-off in MIDI, so 90 3C 00 takes back what 90 3C 64 added.
    const bool on = kind == 0x90 && message[2] != 0;
    if (on) {
        if (it == keys_.end()) {
            keys_.push_back({port, channel, note, 1});
        } else {
            ++it->count;
        }
    } else if (it != keys_.end() && --it->count == 0) {
        keys_.erase(it);
    }
}

std::vector<SoundingNotes::NoteOff> SoundingNotes::releaseAll() {
    std::vector<NoteOff> offs;
    for (const Key& k : keys_) {
        // A note struck twice without a release has count 2 and gets two note-offs.
        for (std::uint16_t i = 0; i < k.count; ++i) {
            offs.push_back({k.port, {static_cast<std::uint8_t>(0x80 | k.channel), k.note, 0}});
        }
    }
    keys_.clear();
    return offs;
}

} // namespace midilib
