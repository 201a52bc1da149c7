// Reads a Standard MIDI File into the track table, one raw block per track, in the form the
// MIDI library plays. The events themselves are left to the library.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace player {

constexpr int kTrackSlots = 64;
constexpr std::uint32_t kMaxTrackLength = 65534;

// The song reader's faults carry these numbers (checked where it is called).
constexpr int kMessageCannotAllocateTrack = 1032;
constexpr int kMessageCorruptHeader = 1036;
constexpr int kMessageCorruptTrack = 1038;
constexpr int kMessageTrackTooBig = 1040;

struct SongHeader {
    std::uint16_t songFormat = 0;
    std::int16_t songTrackCount = 0;
    std::int16_t songDivision = 0;
};

// A slot keeps its block from one song to the next until a song needs the slot again.
struct TrackTable {
    std::array<std::vector<std::uint8_t>, kTrackSlots> trackMemory;
    std::array<std::uint32_t, kTrackSlots> trackLength{};
};

// Reads the header and the tracks into their slots. Returns 0 or the message number; on a
// failure inside the tracks, the slots already refilled keep the new song's tracks.
int readSong(std::istream& in, SongHeader& header, TrackTable& tracks);

// The one track of the fanfare resource, a song of one track. None when the resource is
// cut short.
std::optional<std::vector<std::uint8_t>> readFanfareTrack(std::span<const std::uint8_t> resource);

} // namespace player
