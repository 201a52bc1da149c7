/*
 * Loads a WAV file into two float channels and measures loudness over a stretch of time, so that
 * tests can judge rendered sound. readWav takes the whole file into memory and walks its chunks:
 * the format chunk has to come before the data chunk, whose samples end the search. rms then works
 * on the frames of that result.
 */
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <string>

namespace midilib::test {

namespace {

// Starts at the highest byte and shifts downwards: bytes 0x44 0xAC give 0xAC44, or 44100. The
// caller makes sure that count bytes exist at the offset.
std::uint32_t littleEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = count - 1; i >= 0; --i) {
        value = (value << 8) | bytes[at + static_cast<std::size_t>(i)];
    }
    return value;
}

bool tagAt(const std::vector<std::uint8_t>& bytes, std::size_t at, const char* tag) {
    return std::equal(tag, tag + 4, bytes.begin() + static_cast<std::ptrdiff_t>(at));
}

} // namespace

std::optional<StereoSound> readWav(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                          std::istreambuf_iterator<char>());
    // A file that can't be opened yields no bytes and ends here too.
    if (bytes.size() < 12 || !tagAt(bytes, 0, "RIFF") || !tagAt(bytes, 8, "WAVE")) {
        return std::nullopt;
    }
    StereoSound sound;
    bool formatOk = false;
    for (std::size_t at = 12; at + 8 <= bytes.size();) {
        const std::size_t size = littleEndian(bytes, at + 4, 4);
        const std::size_t body = at + 8;
        // A data chunk that claims more than the file holds is cut to what is there.
        const std::size_t end = std::min(bytes.size(), body + size);
        if (tagAt(bytes, at, "fmt ") && size >= 16) {
            // Format tag 1 is PCM, followed by the checks for 2 channels and 16 bits.
            formatOk = littleEndian(bytes, body, 2) == 1 && littleEndian(bytes, body + 2, 2) == 2 &&
                       littleEndian(bytes, body + 14, 2) == 16;
            sound.sampleRate = littleEndian(bytes, body + 4, 4);
        } else if (tagAt(bytes, at, "data") && formatOk) {
            // One frame is 4 bytes, left sample first; an incomplete last frame is dropped.
            for (std::size_t i = body; i + 4 <= end; i += 4) {
                const auto left = static_cast<std::int16_t>(littleEndian(bytes, i, 2));
                const auto right = static_cast<std::int16_t>(littleEndian(bytes, i + 2, 2));
                // Maps -32768 to -1.0 and 32767 to just below 1.0.
                sound.left.push_back(left / 32768.0f);
                sound.right.push_back(right / 32768.0f);
            }
            return sound;
        }
        // Chunks start at even offsets, so an odd size is followed by a padding byte.
        at = body + size + (size & 1);
    }
    return std::nullopt;
}

double rms(const StereoSound& sound, double from, double to) {
    const auto frame = [&](double seconds) {
        return std::clamp<std::size_t>(
            static_cast<std::size_t>(std::max(0.0, seconds) * sound.sampleRate), 0,
            sound.left.size());
    };
    const std::size_t begin = frame(from);
    const std::size_t end = frame(to);
    // An empty or reversed span counts as silence and avoids dividing by zero.
    if (end <= begin) {
        return 0;
    }
    double sum = 0;
    for (std::size_t i = begin; i < end; ++i) {
        sum += sound.left[i] * sound.left[i] + sound.right[i] * sound.right[i];
    }
    // Two samples per frame, hence the factor 2.
    return std::sqrt(sum / static_cast<double>(2 * (end - begin)));
}

} // namespace midilib::test
