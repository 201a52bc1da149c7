// The chunk structure of a Standard MIDI File: the header chunk "MThd", then chunks of
// a four-letter tag and a 32-bit length. Numbers are big-endian.
//
// The one tolerance rule of every reader: a chunk of any kind other than "MTrk" is skipped
// wherever it stands, and a header longer than 6 bytes is read for its first 6. The file's
// tracks are its first `trackCount` track chunks; nothing after them is read.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <vector>

namespace midifile {

constexpr std::uint32_t kHeaderLength = 6;

struct FileHeader {
    std::uint16_t format = 0; // 0 one track, 1 tracks played together, 2 independent tracks
    std::uint16_t trackCount = 0;
    std::uint16_t division = 0;
};

bool readChunkTag(std::istream& in, const char (&tag)[5]);
std::optional<std::uint32_t> readLong(std::istream& in);
std::optional<std::uint16_t> readWord(std::istream& in);

// Empty when the file is no MIDI file or ends inside its header.
std::optional<FileHeader> readFileHeader(std::istream& in);

enum class ChunkFault : std::uint8_t {
    None,
    Missing,  // the file ends before the tag of another chunk is complete
    CutShort, // the file ends inside a chunk's length, or inside a chunk that is skipped
};

struct TrackChunk {
    ChunkFault fault = ChunkFault::None;
    std::uint32_t length = 0;
};

// Reads on to the next "MTrk" chunk, past chunks of other kinds, and stops at its data.
TrackChunk nextTrackChunk(std::istream& in);

// The chunk's data; empty when the file ends before `length` bytes. Nothing is held for
// a length that the rest of the file cannot fill.
std::optional<std::vector<std::uint8_t>> readChunkData(std::istream& in, std::uint32_t length);

} // namespace midifile
