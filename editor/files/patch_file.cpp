/*
 * Turns the patch into bytes and back. Reading accepts two layouts, told apart by length alone:
 * the signature with the stream behind it, or the bare stream. Both kinds of output go through
 * writeWhole and differ in the patch operation and in whether the signature leads. All checks on a
 * file come before the first patchOp, because that one already resets the patch.
 */
#include "patch_file.h"

#include "gs/patch_engine.h"

#include <algorithm>

namespace files {
namespace {

// MIDI keeps bytes from 0x80 upward for status, so such a value would break the message carrying
// it.
bool allSevenBit(std::span<const std::uint8_t> bytes) {
    return std::all_of(bytes.begin(), bytes.end(), [](std::uint8_t byte) { return byte < 0x80; });
}

std::vector<std::uint8_t> writeWhole(gs::PatchStore& store, gs::PatchOp op, bool withHeader) {
    gs::MemoryWriter writer;
    if (withHeader) {
        writePatchFileHeader(writer);
    }
    gs::PatchOpIo io;
    io.writer = &writer;
    gs::patchOp(store, op, gs::kAllParams, 0, io);
    return writer.bytes();
}

} // namespace

int readPatchFile(gs::PatchStore& store, std::span<const std::uint8_t> file) {
    std::span<const std::uint8_t> values = file;
    if (file.size() == kPatchFileSize) {
        if (!std::equal(kPatchSignature.begin(), kPatchSignature.end(), file.begin())) {
            return kMessageNotPatchFile;
        }
        // The signature contains 0xFE and would fail the 7-bit test, so it is cut off first.
        values = file.subspan(kPatchSignature.size());
    } else if (file.size() != static_cast<std::size_t>(gs::kPatchStreamSize)) {
        return kMessageNotPatchFile;
    }
    if (!allSevenBit(values)) {
        return kMessageNotPatchFile;
    }
    gs::PatchOpIo io;
    // An entry that the read leaves alone then holds its default, not a value from the earlier
    // patch.
    gs::patchOp(store, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    gs::MemoryReader reader(values);
    io.reader = &reader;
    gs::patchOp(store, gs::PatchOp::ReadCurrent, gs::kAllParams, 0, io);
    // The reset entry must always be sent as a reset, whatever the file held.
    gs::lookupParam(store, gs::kParamGsReset, 0).current[0] = 0;
    return 0;
}

void writePatchFileHeader(gs::ByteWriter& writer) {
    for (std::uint8_t byte : kPatchSignature) {
        writer.write(byte);
    }
}

std::vector<std::uint8_t> patchFileBytes(gs::PatchStore& store) {
    return writeWhole(store, gs::PatchOp::WriteCurrent, true);
}

// Without a signature the bytes begin with the first message, as trackEvents expects.
std::vector<std::uint8_t> midiexBytes(gs::PatchStore& store) {
    return writeWhole(store, gs::PatchOp::WriteChangedMessages, false);
}

} // namespace files
