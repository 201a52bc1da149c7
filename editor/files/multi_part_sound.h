// Multi-part sounds: the Part settings of one or more Parts, loaded into a free run of tone
// Parts of the current patch and put on one MIDI channel.
#pragma once

#include "gs/patch_engine.h"

#include <array>
#include <cstdint>
#include <span>

namespace files {

constexpr int kMessageNotMultiPartFile = 2008;
constexpr int kMessageTooManyParts = 2018;
constexpr int kMessageRhythmStart = 2020;
constexpr int kMessageInvalidStart = 2026;
constexpr int kMessageIllegalChannel = 1022;

// The longest sound, 16 Parts, takes 1964 bytes. A file may be longer, its tail unused, but
// one of more than this is refused unread rather than held in memory.
constexpr std::size_t kMaxMultiPartFileSize = std::size_t{1} << 20;

// Each block's Part type at the time of the load: true for a rhythm Part.
using PartIsRhythm = std::array<bool, gs::kBlockCount>;

PartIsRhythm partTypesOf(gs::PatchStore& store);

struct MultiPartCheck {
    int message = 0; // 0, or the message refusing the file
    int signatureLength = 0;
    int count = 0;
    int lowestStart = 0; // Part numbers, 1 to 16
    int highestStart = 0;
};

// The checks made before asking where to put the sound: signature, room for its Parts,
// 7-bit values. A count of 0 is refused as too many, since nothing could be placed.
MultiPartCheck checkMultiPartSound(std::span<const std::uint8_t> file,
                                   const PartIsRhythm& partIsRhythm);

// 0 when the sound may start at `startPart` on `channel` (1 to 16), else the message.
int checkPlacement(const MultiPartCheck& check, long startPart, long channel,
                   const PartIsRhythm& partIsRhythm);

// The blocks of the first `count` tone Parts from `startPart` upward.
gs::PartSelection selectTargetBlocks(int startPart, int count, const PartIsRhythm& partIsRhythm);

// Reads the stored Parts into the selected blocks, in block order, then puts them on
// `channel`; with `mute`, other Parts on that channel are switched off first.
void loadMultiPartValues(gs::PatchStore& store, std::span<const std::uint8_t> file,
                         const MultiPartCheck& check, const gs::PartSelection& targets, int channel,
                         bool mute);

} // namespace files
