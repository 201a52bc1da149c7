// libFuzzer target: Import of a GS set-up from any bytes, as a MIDIEX file or, when it
// begins with "MThd", as a Standard MIDI File. A refusal leaves the patch as it was; an
// accepted file applied a message and left every value 7-bit, the reset's byte 0.
#include "files/setup_import.h"
#include "fuzz_check.h"
#include "gs/patch_engine.h"

#include <vector>

namespace {

std::vector<std::uint8_t> stream(gs::PatchStore& store) {
    gs::MemoryWriter writer;
    gs::PatchOpIo io;
    io.writer = &writer;
    gs::patchOp(store, gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
    return writer.bytes();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    // The file in a block of its own size, so that any read past it is caught.
    const std::vector<std::uint8_t> file(data, data + size);
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    const std::vector<std::uint8_t> before = stream(store);
    const files::ImportResult result = files::importSetUp(store, file);
    const std::vector<std::uint8_t> after = stream(store);
    if (result.message != 0) {
        FUZZ_CHECK(after == before); // a refusal changes nothing
        return 0;
    }
    FUZZ_CHECK(result.applied > 0);
    FUZZ_CHECK(after.size() == before.size() && after[0] == 0);
    for (std::uint8_t byte : after) {
        FUZZ_CHECK(byte < 0x80);
    }
    return 0;
}
