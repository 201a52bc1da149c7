// The patch as a Standard MIDI File that any sequencer can put in front of a song.
#pragma once

#include "gs/module_timing.h"
#include "gs/patch_store.h"

#include <cstdint>
#include <vector>

namespace files {

constexpr unsigned kMessageCannotWriteMidiFile = 2044;

// Ticks of the exported file: 500 a quarter note at 500000 microseconds a quarter, one
// millisecond each.
constexpr std::uint16_t kExportDivision = 500;
constexpr std::uint32_t kExportTempo = 500000;

// The module needs time after the reset, and after each data set: by default the first
// module timing's.
struct SetUpPauses {
    std::uint32_t afterResetMs = gs::kTimingProfiles[0].timing.resetPauseMs;
    std::uint32_t afterDataSetMs = gs::kTimingProfiles[0].timing.pauseMs;
};

// The GS reset, then a data set per entry that differs from its default: the messages of
// the MIDIEX copy, each from F0 to F7.
std::vector<std::vector<std::uint8_t>> setUpMessages(gs::PatchStore& store);

// Format 0, one track: the tempo, then the set-up messages paced by `pauses`.
std::vector<std::uint8_t> midiFileBytes(gs::PatchStore& store, SetUpPauses pauses = {});

} // namespace files
