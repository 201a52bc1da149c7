// The patch data file: an 11-byte signature, then the raw patch stream.
#pragma once

#include "gs/byte_stream.h"
#include "gs/patch_store.h"

#include <array>
#include <cstdint>
#include <span>
#include <vector>

namespace files {

inline constexpr std::array<std::uint8_t, 11> kPatchSignature = {'K', 'Z',  'Q', 'M', 'I', 'D',
                                                                 'I', 0xFE, '0', '0', '1'};
constexpr std::size_t kPatchFileSize = 2004;

constexpr int kMessageNotPatchFile = 2000;

// Checks the file (length, then signature, then value bytes) and only then reads it into
// the patch. Returns 0, or the number of the message to show with the patch untouched.
int readPatchFile(gs::PatchStore& store, std::span<const std::uint8_t> file);

void writePatchFileHeader(gs::ByteWriter& writer);

// The bytes of the patch file for the current patch.
std::vector<std::uint8_t> patchFileBytes(gs::PatchStore& store);

// The MIDIEX copy: the GS reset, then a data-set message per entry that differs from its
// default.
std::vector<std::uint8_t> midiexBytes(gs::PatchStore& store);

} // namespace files
