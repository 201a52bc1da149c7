// A full General MIDI song made for measuring levels: sixteen channels of typical parts
// (drums, bass, chords, pads, melodies) at typical velocities, as a Standard MIDI File.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

namespace midilib::test {

struct GmSong {
    std::uint16_t division = 0;
    std::vector<std::vector<std::uint8_t>> tracks; // the blocks inside the track chunks
};

GmSong makeGmSong(int bars);
// The song as a Standard MIDI File of format 1.
std::vector<std::uint8_t> midiFile(const GmSong& song);
void writeMidiFile(const GmSong& song, const std::filesystem::path& path);

} // namespace midilib::test
