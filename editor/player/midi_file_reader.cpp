/*
 * Connects the player to the general song reader. readSong passes the player's own track slots to
 * that reader and turns its fault into a message number, while readFanfareTrack takes a single
 * track from a resource in memory.
 */
#include "midi_file_reader.h"

#include "midifile/song_tracks.h"

#include <sstream>

namespace player {

// readSong casts the fault straight to a message number, so these values must stay equal on both
// sides.
static_assert(kMaxTrackLength == midifile::kMaxTrackLength);
static_assert(kMessageCannotAllocateTrack ==
              static_cast<int>(midifile::SongFault::CannotAllocateTrack));
static_assert(kMessageCorruptHeader == static_cast<int>(midifile::SongFault::CorruptHeader));
static_assert(kMessageCorruptTrack == static_cast<int>(midifile::SongFault::CorruptTrack));
static_assert(kMessageTrackTooBig == static_cast<int>(midifile::SongFault::TrackTooBig));

int readSong(std::istream& in, SongHeader& header, TrackTable& tracks) {
    // Left as it was when the file has no header.
    midifile::FileHeader read{header.songFormat, static_cast<std::uint16_t>(header.songTrackCount),
                              static_cast<std::uint16_t>(header.songDivision)};
    const midifile::SongFault fault =
        midifile::readSongTracks(in, read, {tracks.trackMemory, tracks.trackLength});
    // Copied back whatever the fault. The count changes sign above 32767: 65535 is stored as -1,
    // which playSong clamps to 0.
    header.songFormat = read.format;
    header.songTrackCount = static_cast<std::int16_t>(read.trackCount);
    header.songDivision = static_cast<std::int16_t>(read.division);
    return static_cast<int>(fault);
}

std::optional<std::vector<std::uint8_t>> readFanfareTrack(std::span<const std::uint8_t> resource) {
    std::istringstream in(std::string(resource.begin(), resource.end()));
    if (!midifile::readFileHeader(in)) {
        return std::nullopt;
    }
    // Only the first track chunk is read; a fault in it gives no track at all.
    const midifile::TrackChunk chunk = midifile::nextTrackChunk(in);
    if (chunk.fault != midifile::ChunkFault::None) {
        return std::nullopt;
    }
    return midifile::readChunkData(in, chunk.length);
}

} // namespace player
