// The notes a song has started and not yet ended, so that a stop can silence them.
#pragma once

#include "core/ports.h"

#include <array>
#include <cstdint>
#include <vector>

namespace midilib {

class SoundingNotes {
public:
    struct NoteOff {
        std::uint8_t port;
        std::array<std::uint8_t, 3> message;
    };

    void track(std::uint8_t port, Bytes message);
    // One note-off for every note-on still sounding; the notes are forgotten.
    std::vector<NoteOff> releaseAll();

private:
    struct Key {
        std::uint8_t port, channel, note;
        std::uint16_t count;
    };
    std::vector<Key> keys_;
};

} // namespace midilib
