// Putting the patch's set-up in front of a song: the GS reset and the data sets Export
// writes, paced at the song's tempo, then the song, moved later by whole beats only when it
// would start before the set-up's last pause has passed.
#pragma once

#include "gs/patch_store.h"
#include "midi_export.h"

#include <cstdint>
#include <span>
#include <vector>

namespace files {

constexpr int kMessageSequentialSong = 2048;
constexpr int kMessageSetUpPutIntoSong = 2050;  // takes the counts put, beats moved, left out
constexpr int kMessageSetUpPutSongStays = 2052; // takes the counts put and left out

struct SongSetUp {
    int message = 0; // 0, or the message refusing the song
    std::vector<std::uint8_t> bytes;
    int messagesPut = 0;
    std::uint64_t leadInTicks = 0;
    std::uint64_t leadInBeats = 0; // frames for a song timed in SMPTE frames
    int songMessagesLeftOut = 0;
};

// With `replaceSongSetUp`, the song's own GS resets, GM System Ons and GS data sets to the
// patch that come before its first note are left out.
SongSetUp putSetUpIntoSong(gs::PatchStore& store, std::span<const std::uint8_t> song,
                           bool replaceSongSetUp, SetUpPauses pauses = {});

} // namespace files
