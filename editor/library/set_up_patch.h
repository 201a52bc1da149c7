// The patch a set-up file makes: what Open, Import or a multi-part load would make of the
// current patch, built on a copy so that hearing a file never changes the patch itself.
#pragma once

#include "gs/patch_store.h"
#include "set_up_kind.h"

#include <cstdint>
#include <span>

namespace library {

// A patch as a fresh program holds it: every Part at its default, Part 10 a rhythm Part.
gs::PatchStore defaultPatch();

// The blocks whose Part differs anywhere from the default patch.
std::array<bool, gs::kBlockCount> partsInUse(const gs::PatchStore& patch);

// Applies the file to `patch`. A patch file replaces it, a MIDIEX or MIDI file is imported
// into it, and a multi-part sound goes into the first run of tone Parts not in use, on the
// channel of the first of them. Returns 0, or the message refusing the file with `patch`
// left as it was.
int applySetUp(SetUpKind kind, std::span<const std::uint8_t> file, gs::PatchStore& patch);

} // namespace library
