// Importing a GS set-up from a MIDIEX file (.SYX) or from the System Exclusive of a Standard
// MIDI File (any format, any number of tracks).
#pragma once

#include "gs/patch_store.h"

#include <cstdint>
#include <span>

namespace files {

constexpr int kMessageNotSetUpFile = 2030;
constexpr int kMessageSysExCutShort = 2032;
constexpr int kMessageSysExWithoutEnd = 2034;
constexpr int kMessageDamagedMidiFile = 2036;
constexpr int kMessageSetUpTooLarge = 2038;
constexpr int kMessageNothingImported = 2040; // takes the count of skipped messages
constexpr int kMessageSetUpImported = 2042;   // takes the counts applied and skipped

// Larger files are refused before they are read.
constexpr std::uintmax_t kMaxSetUpFileSize = 16u << 20;

struct ImportResult {
    int message = 0; // 0, or the message refusing the file
    int applied = 0; // System Exclusive messages that changed the patch or reset it
    int skipped = 0; // other makers, other devices, bad checksums, addresses outside the patch
};

// Applies the file's GS data sets to the patch in the order they would be sent. The patch
// changes only when the whole file is sound and at least one message applied; a refusal
// leaves it as it was.
ImportResult importSetUp(gs::PatchStore& store, std::span<const std::uint8_t> file);

} // namespace files
