/*
 * Records float stereo audio as 16-bit PCM. The constructor writes a header with a data length of
 * zero; each append converts a block, writes it at the file position and then patches the two
 * length fields in place. The descriptor doubles as the state: after a failed write it is closed
 * and set to -1, and later appends do nothing.
 */
#include "wav_writer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fcntl.h>
#include <limits>
#include <unistd.h>
#include <vector>

namespace gssynth {
namespace {

constexpr int kChannels = 2;
constexpr int kBytesPerSample = 2;
constexpr std::size_t kHeaderSize = 44;
constexpr off_t kRiffLengthAt = 4;
constexpr off_t kDataLengthAt = 40;

// WAV fields are little-endian, so the low byte goes first whatever the host's byte order.
void put16(std::uint8_t* at, std::uint32_t value) {
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value) {
    put16(at, value);
    put16(at + 2, value >> 16);
}

std::array<std::uint8_t, kHeaderSize> header(int sampleRate) {
    std::array<std::uint8_t, kHeaderSize> bytes{};
    auto tag = [&](std::size_t at, const char* text) { std::copy_n(text, 4, bytes.begin() + at); };
    tag(0, "RIFF");
    // The RIFF length leaves out the tag and the length field itself: 44 - 8 = 36 while there is
    // no data.
    put32(&bytes[4], kHeaderSize - 8);
    tag(8, "WAVE");
    tag(12, "fmt ");
    put32(&bytes[16], 16);
    put16(&bytes[20], 1); // PCM
    put16(&bytes[22], kChannels);
    put32(&bytes[24], static_cast<std::uint32_t>(sampleRate));
    put32(&bytes[28], static_cast<std::uint32_t>(sampleRate * kChannels * kBytesPerSample));
    put16(&bytes[32], kChannels * kBytesPerSample);
    put16(&bytes[34], 8 * kBytesPerSample);
    tag(36, "data");
    put32(&bytes[40], 0);
    return bytes;
}

std::int16_t sample16(float value) {
    // Full scale is the same on both sides: -1.0 gives -32767, not -32768.
    const float scaled = std::round(std::clamp(value, -1.0f, 1.0f) * 32767.0f);
    return static_cast<std::int16_t>(scaled);
}

bool writeAll(int fd, const std::uint8_t* bytes, std::size_t size) {
    while (size > 0) {
        // One write may take only part of the block, so the loop goes on with the rest.
        const ssize_t written = ::write(fd, bytes, size);
        if (written <= 0) {
            return false;
        }
        bytes += written;
        size -= static_cast<std::size_t>(written);
    }
    return true;
}

} // namespace

WavWriter::WavWriter(const std::string& path, int sampleRate) {
    fd_ = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd_ < 0) {
        return;
    }
    const auto bytes = header(sampleRate);
    if (!writeAll(fd_, bytes.data(), bytes.size())) {
        ::close(fd_);
        fd_ = -1;
    }
}

WavWriter::~WavWriter() {
    if (fd_ >= 0) {
        ::close(fd_);
    }
}

void WavWriter::append(const float* left, const float* right, int frames) {
    // Leaves room for the header, so that the RIFF length, dataBytes_ + 36, still fits 32 bits. A
    // block that would pass the limit is dropped whole.
    constexpr std::uint32_t kMaxData =
        std::numeric_limits<std::uint32_t>::max() - kHeaderSize - kChannels * kBytesPerSample;
    if (fd_ < 0 || frames <= 0 || dataBytes_ > kMaxData - frames * kChannels * kBytesPerSample) {
        return;
    }
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(frames) * kChannels * kBytesPerSample);
    for (int i = 0; i < frames; ++i) {
        put16(&bytes[4 * static_cast<std::size_t>(i)],
              static_cast<std::uint16_t>(sample16(left[i])));
        put16(&bytes[4 * static_cast<std::size_t>(i) + 2],
              static_cast<std::uint16_t>(sample16(right[i])));
    }
    // A full disk ends the recording where it was, with a header that tells so.
    if (!writeAll(fd_, bytes.data(), bytes.size())) {
        ::close(fd_);
        fd_ = -1;
        return;
    }
    // Counted only after the whole block is written, so the header never promises samples that are
    // not there.
    dataBytes_ += static_cast<std::uint32_t>(bytes.size());
    if (!writeLengths()) {
        ::close(fd_);
        fd_ = -1;
    }
}

// pwrite leaves the file position alone, so the next append still continues at the end. After 400
// data bytes the fields hold 436 and 400.
bool WavWriter::writeLengths() {
    std::uint8_t riff[4];
    std::uint8_t data[4];
    put32(riff, dataBytes_ + kHeaderSize - 8);
    put32(data, dataBytes_);
    return ::pwrite(fd_, riff, sizeof riff, kRiffLengthAt) == sizeof riff &&
           ::pwrite(fd_, data, sizeof data, kDataLengthAt) == sizeof data;
}

} // namespace gssynth
