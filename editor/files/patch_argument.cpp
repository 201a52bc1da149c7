/*
 * Resets the store to defaults, then fills it from a file whose kind is decided by its first bytes
 * and its length. What is not recognised as patch data goes to the set-up import.
 */
#include "patch_argument.h"

#include "gs/patch_engine.h"
#include "patch_file.h"
#include "setup_import.h"
#include "whole_file.h"

#include <algorithm>

namespace files {

void defaultPatch(gs::PatchStore& store) {
    store = gs::PatchStore{};
    gs::initPatchDefaults(store);
    gs::PatchOpIo io;
    gs::patchOp(store, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
}

int readPatchArgument(const std::string& path, gs::PatchStore& store) {
    defaultPatch(store);
    const WholeFile file = readWholeFile(path, kMaxSetUpFileSize);
    if (file.fault == ReadFault::TooLong) {
        return kMessageSetUpTooLarge;
    }
    if (file.fault != ReadFault::None) {
        return kMessageCannotOpenFile;
    }
    const auto& bytes = file.bytes;
    // The length test comes first so that the comparison cannot run past a short file.
    const bool signed_ = bytes.size() >= kPatchSignature.size() &&
                         std::equal(kPatchSignature.begin(), kPatchSignature.end(), bytes.begin());
    // A patch stream without signature is known by its exact length. A first byte of F0 starts a
    // SysEx message, so a file of that same length is then imported instead.
    const bool bareStream = bytes.size() == gs::kPatchStreamSize && bytes[0] != 0xF0;
    if (signed_ || bareStream) {
        return readPatchFile(store, bytes);
    }
    const ImportResult result = importSetUp(store, bytes);
    return result.message;
}

} // namespace files
