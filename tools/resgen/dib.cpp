/*
 * Builds packed bitmaps in memory from a PixelMap: a header, a colour table, then pixel rows.
 * fourBitDib and cursorDib append to one byte vector through the same small writers, so the order
 * of their calls is the layout of the result. Numbers go out low byte first, as Windows bitmaps
 * need. A PixelMap starts at the top row and a bitmap at the bottom one, so the row loops count y
 * down.
 */
#include "dib.h"

#include <array>

namespace resgen {
namespace {

struct Rgb {
    std::uint8_t red, green, blue;
};

// Black; the dark colours at 128; dark grey; light grey; the bright colours; white.
constexpr std::array<Rgb, 16> standardColours{{{0, 0, 0},
                                               {128, 0, 0},
                                               {0, 128, 0},
                                               {128, 128, 0},
                                               {0, 0, 128},
                                               {128, 0, 128},
                                               {0, 128, 128},
                                               {128, 128, 128},
                                               {192, 192, 192},
                                               {255, 0, 0},
                                               {0, 255, 0},
                                               {255, 255, 0},
                                               {0, 0, 255},
                                               {255, 0, 255},
                                               {0, 255, 255},
                                               {255, 255, 255}}};

void put16(std::vector<std::uint8_t>& out, unsigned value) {
    out.push_back(static_cast<std::uint8_t>(value));
    out.push_back(static_cast<std::uint8_t>(value >> 8));
}

void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    put16(out, value & 0xFFFF);
    put16(out, value >> 16);
}

// Rows are padded to a multiple of 4 bytes. Width 10 at 4 bits is 40 bits: (40 + 31) / 32 = 2
// units, so 8 bytes.
int rowBytes(int width, int bitsPerPixel) {
    return ((width * bitsPerPixel + 31) / 32) * 4;
}

void putHeader(std::vector<std::uint8_t>& out, int width, int height, int bitsPerPixel,
               int colours) {
    // 40 is the size of BITMAPINFOHEADER itself; the fields after it must keep this order and
    // width.
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, static_cast<unsigned>(bitsPerPixel));
    put32(out, 0);
    // The height here is the one in the header, so for a cursor the size covers both masks.
    put32(out, static_cast<std::uint32_t>(rowBytes(width, bitsPerPixel) * height));
    put32(out, 0);
    put32(out, 0);
    put32(out, static_cast<std::uint32_t>(colours));
    put32(out, 0);
}

void putColour(std::vector<std::uint8_t>& out, Rgb colour) {
    // Table entries run blue, green, red and a zero byte, the reverse of Rgb.
    out.insert(out.end(), {colour.blue, colour.green, colour.red, 0});
}

// One bottom-up 1-bit mask; bit set where isSet says so.
template <typename IsSet>
void putMask(std::vector<std::uint8_t>& out, const PixelMap& map, IsSet isSet) {
    const int stride = rowBytes(map.width, 1);
    for (int y = map.height - 1; y >= 0; --y) {
        // Starting from zeros leaves clear bits and the padding at 0. The leftmost pixel is the
        // high bit: x = 10 sets 0x20 in byte 1.
        std::vector<std::uint8_t> row(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < map.width; ++x)
            if (isSet(map.pixels[y * map.width + x]))
                row[x / 8] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
        out.insert(out.end(), row.begin(), row.end());
    }
}

} // namespace

std::vector<std::uint8_t> fourBitDib(const PixelMap& map) {
    std::vector<std::uint8_t> out;
    putHeader(out, map.width, map.height, 4, 16);
    for (Rgb colour : standardColours)
        putColour(out, colour);
    const int stride = rowBytes(map.width, 4);
    for (int y = map.height - 1; y >= 0; --y) {
        std::vector<std::uint8_t> row(static_cast<std::size_t>(stride), 0);
        // Two pixels share a byte, the even x in the high half: indices 3 and 10 give 0x3A. An
        // index above 15 would spill out of its half.
        for (int x = 0; x < map.width; ++x)
            row[x / 2] |=
                static_cast<std::uint8_t>(map.pixels[y * map.width + x] << (x % 2 == 0 ? 4 : 0));
        out.insert(out.end(), row.begin(), row.end());
    }
    return out;
}

std::vector<std::uint8_t> cursorDib(const PixelMap& map) {
    std::vector<std::uint8_t> out;
    putHeader(out, map.width, map.height * 2, 1, 2);
    putColour(out, {0, 0, 0});
    putColour(out, {255, 255, 255});
    // With an XOR mask of zeros the AND mask alone decides: a 0 bit gives black, a 1 bit leaves
    // the screen as it is.
    putMask(out, map, [](std::uint8_t) { return false; });
    putMask(out, map, [](std::uint8_t index) { return index != 0; });
    return out;
}

} // namespace resgen
