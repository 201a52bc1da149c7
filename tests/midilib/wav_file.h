// Reads the 16-bit stereo WAV files that the synthesizer's "file" output writes.
#pragma once

#include <filesystem>
#include <optional>
#include <vector>

namespace midilib::test {

struct StereoSound {
    double sampleRate = 0;
    std::vector<float> left;
    std::vector<float> right;
};

// Empty when the file is not a 16-bit stereo PCM WAV file.
std::optional<StereoSound> readWav(const std::filesystem::path& path);

// Root mean square of both channels over [from, to) seconds, cut to the sound's length.
double rms(const StereoSound& sound, double from, double to);

} // namespace midilib::test
