// libFuzzer target: the .SCD reader on any bytes, and the .SYX copy of what it accepts.
// A refused file leaves the patch as it was; an accepted one saves back to the same bytes
// (the reset entry aside, which always reads as 0), and its .SYX copy is a run of GS
// data-set messages with good checksums that starts with the GS reset.
#include "files/patch_file.h"
#include "fuzz_check.h"
#include "gs/patch_engine.h"

#include <algorithm>
#include <array>
#include <span>
#include <vector>

namespace {

constexpr std::array<std::uint8_t, 11> kGsReset = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                                   0x00, 0x7F, 0x00, 0x41, 0xF7};

// Changes the current values away from the defaults, so that a refused read which
// touched the patch would show.
void editSome(gs::PatchStore& store, std::uint8_t seed) {
    std::vector<std::uint8_t> stream = files::patchFileBytes(store);
    gs::MemoryReader reader(
        std::span<const std::uint8_t>(stream).subspan(files::kPatchSignature.size()));
    for (std::size_t i = files::kPatchSignature.size(); i < stream.size(); i += 7) {
        stream[i] = static_cast<std::uint8_t>((stream[i] + seed) & 0x7F);
    }
    gs::PatchOpIo io;
    io.reader = &reader;
    gs::patchOp(store, gs::PatchOp::ReadCurrent, gs::kAllParams, 0, io);
}

void checkMidiex(std::span<const std::uint8_t> syx) {
    FUZZ_CHECK(syx.size() >= kGsReset.size());
    FUZZ_CHECK(std::equal(kGsReset.begin(), kGsReset.end(), syx.begin()));
    std::size_t at = 0;
    while (at < syx.size()) {
        const auto rest = syx.subspan(at);
        const auto end = std::find(rest.begin(), rest.end(), 0xF7);
        FUZZ_CHECK(end != rest.end());
        const auto message = rest.first(static_cast<std::size_t>(end - rest.begin()) + 1);
        // F0 41 10 42 12, three address bytes, 1 to 16 data bytes, checksum, F7.
        FUZZ_CHECK(message.size() >= 11 && message.size() <= 26);
        FUZZ_CHECK(message[0] == 0xF0 && message[1] == 0x41 && message[2] == 0x10 &&
                   message[3] == 0x42 && message[4] == 0x12);
        unsigned sum = 0;
        for (std::size_t i = 5; i + 1 < message.size(); ++i) {
            FUZZ_CHECK(message[i] < 0x80);
            sum += message[i];
        }
        FUZZ_CHECK(sum % 128 == 0);
        at += message.size();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    editSome(store, size > 0 ? data[size - 1] : 0);
    const std::vector<std::uint8_t> before = files::patchFileBytes(store);

    const int result = files::readPatchFile(store, file);
    const std::vector<std::uint8_t> after = files::patchFileBytes(store);
    if (result != 0) {
        FUZZ_CHECK(result == files::kMessageNotPatchFile);
        FUZZ_CHECK(after == before);
        return 0;
    }
    FUZZ_CHECK(size == files::kPatchFileSize || size == gs::kPatchStreamSize);
    const auto values = file.last(gs::kPatchStreamSize);
    FUZZ_CHECK(after.size() == files::kPatchFileSize);
    FUZZ_CHECK(after[files::kPatchSignature.size()] == 0);
    FUZZ_CHECK(std::equal(values.begin() + 1, values.end(),
                          after.begin() + files::kPatchSignature.size() + 1));
    checkMidiex(files::midiexBytes(store));

    gs::PatchStore reread;
    gs::initPatchDefaults(reread);
    FUZZ_CHECK(files::readPatchFile(reread, after) == 0);
    FUZZ_CHECK(files::patchFileBytes(reread) == after);
    return 0;
}
