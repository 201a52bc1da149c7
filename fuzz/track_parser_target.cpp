// libFuzzer target: the MIDI file library's track reader and the sequencer's song builder
// on arbitrary blocks. The first two bytes are the division word, the rest is split into up to four
// tracks.
#include "core/song.h"
#include "fuzz_check.h"
#include "midifile/track_events.h"

#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 3) {
        return 0;
    }
    const auto division = static_cast<std::uint16_t>((data[0] << 8) | data[1]);
    const std::size_t trackCount = 1 + data[2] % 4;
    // Each track in a block of its own size, so that any read past it is caught.
    std::vector<std::vector<std::uint8_t>> blocks;
    const std::size_t share = (size - 3) / trackCount;
    for (std::size_t i = 0; i < trackCount; ++i) {
        const std::uint8_t* from = data + 3 + i * share;
        const std::size_t length = i + 1 == trackCount ? size - 3 - i * share : share;
        blocks.emplace_back(from, from + length);
    }
    std::vector<std::span<const std::uint8_t>> tracks;
    for (const auto& block : blocks) {
        const midifile::ParsedTrack parsed = midifile::parseTrack(block);
        for (const auto& event : parsed.events) {
            FUZZ_CHECK(event.offset + std::size_t{event.length} <= block.size());
        }
        FUZZ_CHECK(parsed.fault == midifile::TrackFault::None || parsed.faultOffset < block.size());
        tracks.emplace_back(block);
    }
    if (const auto song = midilib::buildSong(division, tracks)) {
        std::int64_t previous = 0;
        for (const auto& event : song->events) {
            FUZZ_CHECK(event.offset + std::size_t{event.length} <= song->bytes.size());
            FUZZ_CHECK(event.nanos >= previous);
            previous = event.nanos;
            FUZZ_CHECK(song->timing.tickAt(event.nanos) >= event.tick);
        }
    }
    return 0;
}
