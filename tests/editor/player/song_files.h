// Small Standard MIDI Files for the player's tests, written from byte tables.
#pragma once

#include <cstdint>
#include <fstream>
#include <string>
#include <vector>

namespace player::test {

using Bytes = std::vector<std::uint8_t>;

// Builds small Standard MIDI Files in memory and writes them to disk, so that a test knows the
// exact bytes of its song. scaleTrack makes the body of a track, songFile adds the file header and
// the chunk headers, and writeFile stores the result. The ticks in a beat, kDivision, tie them
// together: track deltas are counted in it and the header announces it by default.
constexpr std::uint16_t kDivision = 96;

// High byte first, as the file format wants: 19 goes out as 00 00 00 13.
inline void put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Seven bits to a byte, highest group first, with the top bit set on every byte but the last: 48
// gives 30, 200 gives 81 48. A delta of 0 still gives one byte.
inline void putDelta(Bytes& out, std::uint32_t delta) {
    Bytes groups{static_cast<std::uint8_t>(delta & 0x7F)};
    while ((delta >>= 7) != 0) {
        groups.insert(groups.begin(), static_cast<std::uint8_t>(0x80 | (delta & 0x7F)));
    }
    out.insert(out.end(), groups.begin(), groups.end());
}

// The tempo, then one note a beat, half a beat long: firstKey on beat 0, firstKey + 1 on
// beat 1 and so on; the track ends with its last beat.
inline Bytes scaleTrack(std::uint8_t firstKey, int beats, std::uint32_t microsPerBeat) {
    // The tempo has room for 24 bits; 50000 becomes 00 C3 50.
    Bytes track{0x00,
                0xFF,
                0x51,
                0x03,
                static_cast<std::uint8_t>(microsPerBeat >> 16),
                static_cast<std::uint8_t>(microsPerBeat >> 8),
                static_cast<std::uint8_t>(microsPerBeat)};
    std::uint32_t rest = 0;
    for (int beat = 0; beat < beats; ++beat) {
        const auto key = static_cast<std::uint8_t>(firstKey + beat);
        putDelta(track, rest);
        track.insert(track.end(), {0x90, key, 0x64});
        putDelta(track, kDivision / 2);
        track.insert(track.end(), {0x80, key, 0x00});
        rest = kDivision / 2;
    }
    putDelta(track, rest);
    track.insert(track.end(), {0xFF, 0x2F, 0x00});
    return track;
}

inline Bytes songFile(const std::vector<Bytes>& tracks, std::uint16_t division = kDivision) {
    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1};
    out.push_back(static_cast<std::uint8_t>(tracks.size() >> 8));
    out.push_back(static_cast<std::uint8_t>(tracks.size()));
    out.push_back(static_cast<std::uint8_t>(division >> 8));
    out.push_back(static_cast<std::uint8_t>(division));
    for (const Bytes& track : tracks) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put32(out, static_cast<std::uint32_t>(track.size()));
        out.insert(out.end(), track.begin(), track.end());
    }
    return out;
}

inline void writeFile(const std::string& path, const Bytes& bytes) {
    // The temporary stream closes at the end of the statement, so the file is complete when the
    // caller loads it.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

} // namespace player::test
