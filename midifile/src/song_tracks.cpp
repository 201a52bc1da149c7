/*
 * Loads a song into slots the caller owns, checking the header before the first slot is touched.
 * Tracks are then filled in file order, and the first fault ends the load with its message number.
 * Slots beyond the song's track count keep what they held.
 */
#include "midifile/song_tracks.h"

#include <filesystem>
#include <new>

namespace midifile {

bool isRegularFile(const std::string& path) {
    std::error_code error;
    // The overload with an error code does not throw; a path that cannot be examined gives false.
    return std::filesystem::is_regular_file(path, error);
}

SongFault readSongTracks(std::istream& in, FileHeader& header, TrackSlots slots) {
    const auto read = readFileHeader(in);
    if (!read) {
        return SongFault::CorruptHeader;
    }
    header = *read;
    // Players keep the count as a signed 16-bit number: a count from 0x8000 up reads as
    // no track. A sequencer divides by the division.
    const int count = static_cast<std::int16_t>(header.trackCount);
    // Only the memory slots are counted, so the length span must have at least as many entries.
    if (count > static_cast<int>(slots.memory.size()) || header.division == 0) {
        return SongFault::CorruptHeader;
    }
    for (int i = 0; i < count; ++i) {
        const TrackChunk chunk = nextTrackChunk(in);
        if (chunk.fault == ChunkFault::Missing) {
            return SongFault::CorruptHeader;
        }
        if (chunk.fault == ChunkFault::CutShort) {
            return SongFault::CorruptTrack;
        }
        slots.length[i] = chunk.length;
        // Tested before the block is resized, so an oversized track leaves the slot's old bytes
        // beside the new length.
        if (chunk.length > kMaxTrackLength) {
            return SongFault::TrackTooBig;
        }
        std::vector<std::uint8_t>& block = slots.memory[i];
        try {
            block.assign(chunk.length, 0);
        } catch (const std::bad_alloc&) {
            block.clear();
            return SongFault::CannotAllocateTrack;
        }
        if (!in.read(reinterpret_cast<char*>(block.data()), chunk.length)) {
            return SongFault::CorruptTrack;
        }
    }
    return SongFault::None;
}

} // namespace midifile
