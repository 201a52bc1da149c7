/*
 * Checks a packed DIB held in memory and describes it for pixel lookup. readPackedDib refuses bad
 * headers and short data, converts the colour table and leaves the pixels where they are; index
 * then finds a pixel through the stride, depth and row order worked out there.
 */
#include "packed_dib.h"

#include <cstdlib>

namespace kzqmidi {
namespace {

// Joining single bytes works at any alignment and on any host byte order.
std::uint32_t read32(const std::uint8_t* p) {
    return static_cast<std::uint32_t>(p[0]) | static_cast<std::uint32_t>(p[1]) << 8 |
           static_cast<std::uint32_t>(p[2]) << 16 | static_cast<std::uint32_t>(p[3]) << 24;
}

unsigned read16(const std::uint8_t* p) {
    return p[0] | static_cast<unsigned>(p[1]) << 8;
}

constexpr std::size_t infoHeaderSize = 40;

} // namespace

// Pixels are packed from the high bits down. At 4 bits, x = 3 gives bit 12, byte 1, shift 0, the
// low half. The coordinates are not checked.
int PackedDib::index(int x, int y) const {
    const int row = bottomUp ? height - 1 - y : y;
    const std::uint8_t* line = bits + static_cast<std::size_t>(row) * stride;
    const int bit = x * bitsPerPixel;
    const int shift = 8 - bitsPerPixel - bit % 8;
    return (line[bit / 8] >> shift) & ((1 << bitsPerPixel) - 1);
}

std::optional<PackedDib> readPackedDib(const void* data, std::size_t size) {
    const auto* bytes = static_cast<const std::uint8_t*>(data);
    if (data == nullptr || size < infoHeaderSize)
        return std::nullopt;
    const std::uint32_t headerSize = read32(bytes);
    const auto width = static_cast<std::int32_t>(read32(bytes + 4));
    const auto height = static_cast<std::int32_t>(read32(bytes + 8));
    const unsigned bitsPerPixel = read16(bytes + 14);
    const std::uint32_t compression = read32(bytes + 16);
    std::uint32_t colourCount = read32(bytes + 32);
    if (headerSize < infoHeaderSize || headerSize > size || width <= 0 || height == 0 ||
        width > 0x7FFF || std::abs(height) > 0x7FFF || compression != 0 ||
        (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8))
        return std::nullopt;
    // Zero stands for a full table, and larger counts are cut to it: 16 entries at 4 bits.
    if (colourCount == 0 || colourCount > (1u << bitsPerPixel))
        colourCount = 1u << bitsPerPixel;

    PackedDib dib;
    dib.width = width;
    dib.height = std::abs(height);
    dib.bottomUp = height > 0;
    dib.bitsPerPixel = static_cast<int>(bitsPerPixel);
    // Rows are padded to 4 bytes: 9 pixels at 4 bits take 36 bits, so 8 bytes.
    dib.stride = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
    const std::size_t tableEnd = headerSize + std::size_t{4} * colourCount;
    if (tableEnd + dib.stride * dib.height > size)
        return std::nullopt;
    for (std::uint32_t i = 0; i < colourCount; ++i) {
        const std::uint8_t* quad = bytes + headerSize + 4 * i;
        // The file stores blue, green, red and a spare byte.
        dib.colours.push_back({quad[2], quad[1], quad[0]});
    }
    // A pixel may name an entry the table lacks; it shows black.
    dib.colours.resize(std::size_t{1} << bitsPerPixel);
    dib.bits = bytes + tableEnd;
    return dib;
}

} // namespace kzqmidi
