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

// Format 0, one track: the tempo, then the GS reset and a data set per entry that differs
// from its default, as in the MIDIEX copy, each followed by the module timing's pause in
// ticks.
std::vector<std::uint8_t> midiFileBytes(gs::PatchStore& store, const gs::ModuleTiming& timing);

} // namespace files
