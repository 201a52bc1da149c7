/*
 * Turns a packed bitmap in memory into a QImage, or into a colour image and a mask for cursors and
 * icons. Both decoders first have readLayout check the header and find the palette and pixels,
 * then compare the bytes their rows need with the bytes present. Only then does decodeRows run,
 * because it and pixelAt read rows without any bounds check of their own.
 */
#include "dib.h"

#include <cstdint>
#include <cstring>

namespace platform {
namespace {

// Builds the value byte by byte, lowest first, so it works at any alignment and on any host byte
// order: 28 00 00 00 in hex gives 40.
std::uint32_t read32(const unsigned char* at) {
    return static_cast<std::uint32_t>(at[0]) | (static_cast<std::uint32_t>(at[1]) << 8) |
           (static_cast<std::uint32_t>(at[2]) << 16) | (static_cast<std::uint32_t>(at[3]) << 24);
}

std::uint16_t read16(const unsigned char* at) {
    return static_cast<std::uint16_t>(at[0] | (at[1] << 8));
}

struct Layout {
    int width;
    int rows; // all rows in the pixel data
    bool bottomUp;
    int bitsPerPixel;
    const unsigned char* palette;
    std::size_t paletteSize;
    const unsigned char* pixels;
    std::size_t pixelBytes;
};

constexpr std::size_t headerSize = 40;
constexpr int largestSide = 16384;

// Rows are padded to whole 32-bit units. Ten pixels at 24 bits are 240 bits; (240 + 31) / 32 is 8
// units, so the stride is 32 bytes, two of them padding.
std::size_t rowStride(int width, int bitsPerPixel) {
    return ((static_cast<std::size_t>(width) * static_cast<std::size_t>(bitsPerPixel) + 31) / 32) *
           4;
}

std::optional<Layout> readLayout(const void* data, std::size_t size) {
    auto* bytes = static_cast<const unsigned char*>(data);
    if (bytes == nullptr || size < headerSize)
        return std::nullopt;
    std::uint32_t infoSize = read32(bytes);
    auto width = static_cast<std::int32_t>(read32(bytes + 4));
    auto height = static_cast<std::int32_t>(read32(bytes + 8));
    int planes = read16(bytes + 12);
    int bits = read16(bytes + 14);
    std::uint32_t compression = read32(bytes + 16);
    std::uint32_t coloursUsed = read32(bytes + 32);
    bool knownDepth = bits == 1 || bits == 4 || bits == 8 || bits == 24 || bits == 32;
    // The side limits also keep later sums in range: the widest row is 65536 bytes, and 16384 of
    // them make 2^30. Height is tested before it is negated below, so the negation cannot
    // overflow.
    if (infoSize < headerSize || infoSize > size || planes != 1 || !knownDepth ||
        compression != 0 || width <= 0 || width > largestSide || height == 0 ||
        height < -largestSide || height > largestSide)
        return std::nullopt;
    // A count of zero means a full table: 8 bits per pixel gives 256 entries, or 1024 bytes,
    // between header and pixels.
    std::size_t colours = bits <= 8 ? (coloursUsed != 0 ? coloursUsed : (1u << bits)) : 0;
    if (colours > 256 || infoSize + colours * 4 > size)
        return std::nullopt;
    Layout layout{width,
                  height < 0 ? -height : height,
                  height > 0,
                  bits,
                  bytes + infoSize,
                  colours,
                  bytes + infoSize + colours * 4,
                  size - infoSize - colours * 4};
    return layout;
}

// A table may be shorter than the depth allows, so an index past its end gives black instead of
// reading pixel data as a colour.
QRgb paletteColour(const Layout& layout, std::size_t index) {
    if (index >= layout.paletteSize)
        return qRgb(0, 0, 0);
    // Entries are four bytes stored blue, green, red, with the last one ignored.
    const unsigned char* entry = layout.palette + index * 4;
    return qRgb(entry[2], entry[1], entry[0]);
}

QRgb pixelAt(const Layout& layout, const unsigned char* row, int x) {
    switch (layout.bitsPerPixel) {
    case 1:
        // The leftmost pixel is the highest bit: x = 10 reads bit 5 of byte 1.
        return paletteColour(layout, (row[x / 8] >> (7 - x % 8)) & 1);
    case 4:
        return paletteColour(layout, (row[x / 2] >> (x % 2 == 0 ? 4 : 0)) & 0x0F);
    case 8:
        return paletteColour(layout, row[x]);
    case 24:
        return qRgb(row[x * 3 + 2], row[x * 3 + 1], row[x * 3]);
    default:
        return qRgb(row[x * 4 + 2], row[x * 4 + 1], row[x * 4]);
    }
}

// Decodes rows [firstRow, firstRow + rows) of the stored order into a top-down image.
QImage decodeRows(const Layout& layout, const unsigned char* pixels, int bitsPerPixel, int rows,
                  bool asMask) {
    // The copy lets the caller pick a depth other than the header's, as the 1-bit mask needs.
    Layout view = layout;
    view.bitsPerPixel = bitsPerPixel;
    std::size_t stride = rowStride(layout.width, bitsPerPixel);
    QImage image(layout.width, rows, QImage::Format_RGB32);
    for (int stored = 0; stored < rows; ++stored) {
        const unsigned char* row = pixels + static_cast<std::size_t>(stored) * stride;
        // With three bottom-up rows, stored row 0 lands on y = 2.
        int y = layout.bottomUp ? rows - 1 - stored : stored;
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < layout.width; ++x) {
            if (asMask)
                line[x] =
                    ((row[x / 8] >> (7 - x % 8)) & 1) != 0 ? qRgb(255, 255, 255) : qRgb(0, 0, 0);
            else
                line[x] = pixelAt(view, row, x);
        }
    }
    return image;
}

} // namespace

std::optional<QImage> decodeDib(const void* data, std::size_t size) {
    auto layout = readLayout(data, size);
    if (!layout ||
        rowStride(layout->width, layout->bitsPerPixel) * static_cast<std::size_t>(layout->rows) >
            layout->pixelBytes)
        return std::nullopt;
    return decodeRows(*layout, layout->pixels, layout->bitsPerPixel, layout->rows, false);
}

std::optional<MaskedImage> decodeMaskedDib(const void* data, std::size_t size) {
    auto layout = readLayout(data, size);
    if (!layout || layout->rows % 2 != 0)
        return std::nullopt;
    // A header height of 64 means 32 image rows, each present once as colour and once as mask.
    int rows = layout->rows / 2;
    // This is also the offset of the mask. At 32 by 32 and 4 bits the colour rows take 16 * 32 =
    // 512 bytes and the mask 4 * 32 = 128.
    std::size_t colourBytes =
        rowStride(layout->width, layout->bitsPerPixel) * static_cast<std::size_t>(rows);
    std::size_t maskBytes = rowStride(layout->width, 1) * static_cast<std::size_t>(rows);
    if (colourBytes + maskBytes > layout->pixelBytes)
        return std::nullopt;
    return MaskedImage{decodeRows(*layout, layout->pixels, layout->bitsPerPixel, rows, false),
                       decodeRows(*layout, layout->pixels + colourBytes, 1, rows, true)};
}

} // namespace platform
