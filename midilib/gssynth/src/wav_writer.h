#pragma once

#include <cstdint>
#include <string>

namespace gssynth {

// A 16-bit stereo WAV file whose header always tells the length written so far, so that
// the file plays even when the program is killed while it records.
class WavWriter {
public:
    // Check open() after construction.
    WavWriter(const std::string& path, int sampleRate);
    ~WavWriter();
    WavWriter(const WavWriter&) = delete;
    WavWriter& operator=(const WavWriter&) = delete;

    bool open() const { return fd_ >= 0; }
    // Appends the frames, then updates the header's lengths.
    void append(const float* left, const float* right, int frames);

private:
    bool writeLengths();

    int fd_ = -1;
    std::uint32_t dataBytes_ = 0;
};

} // namespace gssynth
