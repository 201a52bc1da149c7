/*
 * Expands SZDD files, an LZSS scheme in which a flag byte announces up to eight items, each a
 * literal byte or a reference into a 4096-byte ring of recent output. expandIfCompressed picks the
 * path by the signature; expandSzdd checks the header and decodes until the stated length is
 * reached. Data that ends too early yields no value instead of partial output.
 */
#include "setup/szdd_expand.h"

#include <algorithm>
#include <array>

namespace setup {
namespace {

constexpr std::array<std::uint8_t, 8> signature = {'S', 'Z', 'D', 'D', 0x88, 0xF0, 0x27, 0x33};
constexpr std::size_t headerSize = 14; // signature, method 'A', last name character, length
constexpr std::size_t windowSize = 4096;
constexpr std::size_t firstWritePosition = windowSize - 16;
constexpr std::size_t minimumMatch = 3;

// Little-endian: the bytes 00 10 00 00 give 4096. The caller must first check that all 14 header
// bytes are there.
std::uint32_t expandedLength(std::span<const std::uint8_t> bytes) {
    return static_cast<std::uint32_t>(bytes[10]) | static_cast<std::uint32_t>(bytes[11]) << 8 |
           static_cast<std::uint32_t>(bytes[12]) << 16 |
           static_cast<std::uint32_t>(bytes[13]) << 24;
}

} // namespace

bool isSzdd(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= signature.size() &&
           std::equal(signature.begin(), signature.end(), bytes.begin());
}

std::optional<std::vector<std::uint8_t>> expandSzdd(std::span<const std::uint8_t> bytes) {
    if (!isSzdd(bytes) || bytes.size() < headerSize || bytes[8] != 'A') {
        return std::nullopt;
    }
    const std::uint32_t length = expandedLength(bytes);
    // The length comes from the file: grow as data really arrives instead of trusting it.
    std::vector<std::uint8_t> out;
    out.reserve(std::min<std::size_t>(length, bytes.size() * 8));
    std::array<std::uint8_t, windowSize> window;
    // References may point at ring positions not written yet; those must read as spaces.
    window.fill(' ');
    std::size_t writePosition = firstWritePosition;
    std::size_t in = headerSize;
    const auto emit = [&](std::uint8_t byte) {
        out.push_back(byte);
        window[writePosition] = byte;
        writePosition = (writePosition + 1) % windowSize;
    };
    while (out.size() < length && in < bytes.size()) {
        const std::uint8_t flags = bytes[in++];
        for (int bit = 0; bit < 8 && out.size() < length; ++bit) {
            if (flags & (1u << bit)) {
                if (in >= bytes.size()) {
                    return std::nullopt;
                }
                emit(bytes[in++]);
                continue;
            }
            if (in + 1 >= bytes.size()) {
                return std::nullopt;
            }
            const std::uint8_t low = bytes[in++];
            const std::uint8_t high = bytes[in++];
            // Twelve bits of position and four of length: low 0xF0 and high 0xF1 give from = 0xFF0
            // = 4080, the first write position, and count = 1 + 3 = 4.
            std::size_t from = (low | (high & 0xF0u) << 4) % windowSize;
            const std::size_t count = (high & 0x0Fu) + minimumMatch;
            // Copying byte by byte lets a reference overlap its own output: one that starts a
            // single position behind writePosition repeats the last byte.
            for (std::size_t k = 0; k < count && out.size() < length; ++k) {
                emit(window[from]);
                from = (from + 1) % windowSize;
            }
        }
    }
    if (out.size() < length) {
        return std::nullopt;
    }
    return out;
}

std::optional<std::vector<std::uint8_t>> expandIfCompressed(std::span<const std::uint8_t> bytes) {
    if (isSzdd(bytes)) {
        return expandSzdd(bytes);
    }
    return std::vector<std::uint8_t>(bytes.begin(), bytes.end());
}

} // namespace setup
