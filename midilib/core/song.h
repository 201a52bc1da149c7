// The handed tracks merged into one timeline of messages as they go to the ports.
#pragma once

#include "core/ports.h"
#include "core/song_timing.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace midilib {

struct SongEvent {
    std::uint64_t tick;
    std::int64_t nanos; // from the song's beginning
    std::uint8_t port;  // index into the configured output ports, from the track's port event
    std::uint32_t offset;
    std::uint32_t length; // bytes in Song::bytes
};

struct Song {
    SongTiming timing;
    std::vector<SongEvent> events; // in time order; at one tick, in track order
    std::vector<std::uint8_t> bytes;
    std::uint64_t endTick = 0;
    // Set when a track is malformed: the song ends where the fault is.
    std::optional<std::string> fault;

    Bytes message(const SongEvent& event) const {
        return Bytes(bytes.data() + event.offset, event.length);
    }
};

// Empty when the division cannot be played.
std::optional<Song> buildSong(std::uint16_t division,
                              const std::vector<std::span<const std::uint8_t>>& tracks);

// A Roland data request (RQ1): modules answer it, and some are upset by one from a song.
bool isDataRequest(Bytes message);

} // namespace midilib
