// libFuzzer target: the editor's Standard MIDI File reader (the MIDI file library's song
// reader) and the fanfare reader on any bytes. An accepted song has a usable header and
// tracks that are exactly the file's first track chunks, past chunks of other kinds and the
// rest of a longer header, none above the size limit; a refusal names one of the loader's
// messages.
#include "fuzz_check.h"
#include "player/midi_file_reader.h"

#include <algorithm>
#include <span>
#include <sstream>
#include <string>

namespace {

std::uint32_t bigEndian32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return std::uint32_t{bytes[at]} << 24 | std::uint32_t{bytes[at + 1]} << 16 |
           std::uint32_t{bytes[at + 2]} << 8 | bytes[at + 3];
}

void checkAcceptedSong(std::span<const std::uint8_t> file, const player::SongHeader& header,
                       const player::TrackTable& tracks) {
    FUZZ_CHECK(header.songDivision != 0);
    FUZZ_CHECK(header.songTrackCount <= player::kTrackSlots);
    FUZZ_CHECK(file.size() >= 14 && bigEndian32(file, 4) >= 6);
    std::size_t at = 8 + std::size_t{bigEndian32(file, 4)};
    for (int i = 0; i < header.songTrackCount; ++i) {
        while (at + 8 <= file.size() &&
               !std::equal(file.begin() + at, file.begin() + at + 4, "MTrk")) {
            at += 8 + std::size_t{bigEndian32(file, at + 4)};
        }
        FUZZ_CHECK(at + 8 <= file.size());
        const std::uint32_t length = bigEndian32(file, at + 4);
        FUZZ_CHECK(length <= player::kMaxTrackLength);
        FUZZ_CHECK(tracks.trackLength[i] == length);
        FUZZ_CHECK(tracks.trackMemory[i].size() == length);
        FUZZ_CHECK(at + 8 + length <= file.size());
        FUZZ_CHECK(std::equal(tracks.trackMemory[i].begin(), tracks.trackMemory[i].end(),
                              file.begin() + at + 8));
        at += 8 + length;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::span<const std::uint8_t> file(data, size);
    std::istringstream in(std::string(file.begin(), file.end()));
    player::SongHeader header;
    static player::TrackTable tracks; // slots keep blocks from one song to the next
    const int result = player::readSong(in, header, tracks);
    if (result == 0) {
        checkAcceptedSong(file, header, tracks);
    } else {
        FUZZ_CHECK(
            result == player::kMessageCorruptHeader || result == player::kMessageCorruptTrack ||
            result == player::kMessageTrackTooBig || result == player::kMessageCannotAllocateTrack);
    }
    for (int i = 0; i < player::kTrackSlots; ++i) {
        FUZZ_CHECK(tracks.trackMemory[i].size() <= player::kMaxTrackLength);
    }

    // The fanfare is the first track of a song, read the same way.
    const auto fanfare = player::readFanfareTrack(file);
    if (fanfare) {
        FUZZ_CHECK(std::search(file.begin(), file.end(), fanfare->begin(), fanfare->end()) !=
                   file.end());
    }
    if (result == 0 && header.songTrackCount >= 1) {
        FUZZ_CHECK(fanfare && tracks.trackMemory[0] == *fanfare);
    }
    return 0;
}
