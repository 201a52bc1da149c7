// libFuzzer target: Put Set-up into Song on any bytes as the song; the first byte chooses
// whether the song's own set-up is replaced. A song taken gives a file whose every track the
// track walker reads whole, and that Import takes when it takes the song.
#include "files/setup_import.h"
#include "files/song_setup.h"
#include "fuzz_check.h"
#include "gs/patch_engine.h"
#include "midifile/raw_events.h"

#include <vector>

namespace {

// The track blocks of a written file, walked by their chunk lengths.
std::vector<std::span<const std::uint8_t>> trackBlocks(std::span<const std::uint8_t> file) {
    std::vector<std::span<const std::uint8_t>> blocks;
    std::size_t at = 14;
    while (at + 8 <= file.size()) {
        const std::size_t length = (std::size_t{file[at + 4]} << 24) | (file[at + 5] << 16) |
                                   (file[at + 6] << 8) | file[at + 7];
        FUZZ_CHECK(at + 8 + length <= file.size());
        blocks.push_back(file.subspan(at + 8, length));
        at += 8 + length;
    }
    FUZZ_CHECK(at == file.size());
    return blocks;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 1) {
        return 0;
    }
    // The song in a block of its own size, so that any read past it is caught.
    const std::vector<std::uint8_t> song(data + 1, data + size);
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    const files::SongSetUp result = files::putSetUpIntoSong(store, song, (data[0] & 1) != 0);
    if (result.message != 0) {
        FUZZ_CHECK(result.bytes.empty());
        return 0;
    }
    FUZZ_CHECK(result.messagesPut > 0);
    for (const auto block : trackBlocks(result.bytes)) {
        FUZZ_CHECK(midifile::rawEvents(block).has_value());
    }
    // A song Import reads whole gives a file Import reads whole.
    gs::PatchStore imported;
    gs::initPatchDefaults(imported);
    const int songRead = files::importSetUp(imported, song).message;
    if (songRead == 0 || songRead == files::kMessageNothingImported) {
        FUZZ_CHECK(files::importSetUp(imported, result.bytes).message == 0);
    }
    return 0;
}
