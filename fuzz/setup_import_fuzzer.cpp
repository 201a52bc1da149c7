// libFuzzer target: Import of a GS set-up from arbitrary bytes, as a MIDIEX file or, when
// it begins with "MThd", as a Standard MIDI File.
#include "files/setup_import.h"
#include "gs/patch_engine.h"

#include <cstdlib>
#include <vector>

namespace {

void check(bool condition) {
    if (!condition) {
        std::abort();
    }
}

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
        check(after == before); // a refusal changes nothing
        return 0;
    }
    check(result.applied > 0);
    check(after.size() == before.size() && after[0] == 0);
    for (std::uint8_t byte : after) {
        check(byte < 0x80);
    }
    return 0;
}
