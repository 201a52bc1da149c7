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

// True for a regular file. Only such a file is read: a pipe with no writer would block the
// open, and a device such as /dev/zero never ends. The check opens without blocking.
bool isRegularFile(const std::string& path);

bool readChunkTag(std::istream& in, const char (&tag)[5]);
std::optional<std::uint32_t> readLong(std::istream& in);
std::optional<std::uint16_t> readWord(std::istream& in);

// Reads the header and the tracks into their slots. Returns 0 or the message number; on a
// failure inside the tracks, the slots already refilled keep the new song's tracks.
int readSong(std::istream& in, SongHeader& header, TrackTable& tracks);

// The one track of the fanfare resource: a standard 14-byte header chunk, then its track
// chunk. None when the resource is cut short.
std::optional<std::vector<std::uint8_t>> readFanfareTrack(std::span<const std::uint8_t> resource);

} // namespace player
