/*
 * Applies a set-up file of any kind to a patch the caller owns. Patch, MIDIEX and MIDI files go
 * straight to their readers, while a multi-part sound first needs a place among the Parts. That
 * place is found by comparing the patch with the default one: a Part that differs counts as in
 * use.
 */
#include "set_up_patch.h"

#include "files/multi_part_sound.h"
#include "files/patch_file.h"
#include "files/setup_import.h"
#include "gs/param_numbers.h"
#include "gs/patch_difference.h"
#include "gs/patch_engine.h"

namespace library {
namespace {

constexpr std::uint8_t kReceiveOff = 16;

// Asks selectTargetBlocks for the same blocks the load would fill, so the test and the load agree
// on how rhythm Parts are treated.
bool runIsFree(int start, int count, const files::PartIsRhythm& rhythm,
               const std::array<bool, gs::kBlockCount>& used) {
    const gs::PartSelection targets = files::selectTargetBlocks(start, count, rhythm);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        if (targets[block] && used[block]) {
            return false;
        }
    }
    return true;
}

int applyMultiPart(std::span<const std::uint8_t> file, gs::PatchStore& patch) {
    const files::PartIsRhythm rhythm = files::partTypesOf(patch);
    // The check comes before any change, so a refused sound leaves the patch untouched.
    const files::MultiPartCheck check = files::checkMultiPartSound(file, rhythm);
    if (check.message != 0) {
        return check.message;
    }
    const std::array<bool, gs::kBlockCount> used = partsInUse(patch);
    int start = check.highestStart; // with no free run, the sound takes the last Parts
    for (int part = check.lowestStart; part <= check.highestStart; ++part) {
        // The lowest start wins. A rhythm Part cannot begin a run, and a single used block among
        // the targets rules the start out.
        if (!rhythm[gs::partToBlock(part)] && runIsFree(part, check.count, rhythm, used)) {
            start = part;
            break;
        }
    }
    const std::uint8_t receive =
        gs::lookupParam(patch, gs::kParamReceiveChannel, gs::partToBlock(start)).current[0];
    // Stored channels count from 0, the load's from 1: a stored 9 gives channel 10. At 16 or above
    // the first Part receives nothing, so its own Part number serves as the channel.
    const int channel = receive >= kReceiveOff ? start : receive + 1;
    files::loadMultiPartValues(
        patch, file, check, files::selectTargetBlocks(start, check.count, rhythm), channel, false);
    return 0;
}

} // namespace

gs::PatchStore defaultPatch() {
    gs::PatchStore patch;
    gs::initPatchDefaults(patch);
    gs::PatchOpIo io;
    gs::patchOp(patch, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    return patch;
}

std::array<bool, gs::kBlockCount> partsInUse(const gs::PatchStore& patch) {
    // Built on the first call and kept, as the reference for every later comparison.
    static const gs::PatchStore defaults = defaultPatch();
    std::array<bool, gs::kBlockCount> used{};
    for (const gs::EntryKey& key : gs::differingEntries(defaults, patch)) {
        // Differences outside the Part parameters mark no block, so a patch changed only there has
        // no Part in use.
        if (gs::isPartParam(key.number)) {
            used[static_cast<std::size_t>(key.block)] = true;
        }
    }
    return used;
}

int applySetUp(SetUpKind kind, std::span<const std::uint8_t> file, gs::PatchStore& patch) {
    switch (kind) {
    case SetUpKind::Patch:
        return files::readPatchFile(patch, file);
    case SetUpKind::Midiex:
    case SetUpKind::MidiFile:
        return files::importSetUp(patch, file).message;
    case SetUpKind::MultiPart:
        return applyMultiPart(file, patch);
    }
    return 0;
}

} // namespace library
