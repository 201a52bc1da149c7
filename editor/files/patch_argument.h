// A patch named on a command line: a patch data file, a MIDIEX file or a MIDI file, told
// apart by their bytes, read by the same rules as Open and Import.
#pragma once

#include "gs/patch_store.h"

#include <string>

namespace files {

constexpr int kMessageCannotOpenFile = 2046;

// Fills `store` from its defaults with the file's patch. 0, or the number of the message
// that refuses the file (with the store as the defaults left it).
int readPatchArgument(const std::string& path, gs::PatchStore& store);

// The patch as New leaves it.
void defaultPatch(gs::PatchStore& store);

} // namespace files
