// A song read for playing: its header and each track's data as one block, in the form a
// sequencer plays. The events themselves are left to the sequencer.
#pragma once

#include "midifile/chunks.h"

#include <cstdint>
#include <istream>
#include <span>
#include <string>
#include <vector>

namespace midifile {

// The largest track block a sequencer takes.
constexpr std::uint32_t kMaxTrackLength = 65534;

// Why a song cannot be played; numbered as the player's messages, so that every player of
// songs reports a refusal by the same number.
enum class SongFault : int {
    None = 0,
    CannotAllocateTrack = 1032,
    CorruptHeader = 1036, // no header, more tracks than slots, division 0, a track missing
    CorruptTrack = 1038,  // the file ends inside a track or a chunk before it
    TrackTooBig = 1040,
};

// True for a regular file. Only such a file is read: a pipe with no writer would block the
// open, and a device such as /dev/zero never ends. The check opens nothing.
bool isRegularFile(const std::string& path);

// One slot per track a player holds, each with its block and the track's length.
struct TrackSlots {
    std::span<std::vector<std::uint8_t>> memory;
    std::span<std::uint32_t> length;
};

// Reads the header and the tracks into their slots, the header as soon as it is read. On a
// failure inside the tracks, the slots already refilled keep the new song's tracks; a
// header that is refused touches no slot.
SongFault readSongTracks(std::istream& in, FileHeader& header, TrackSlots slots);

} // namespace midifile
