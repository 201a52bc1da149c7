// Builds packed device-independent bitmaps for resource tables in tests.
#pragma once

#include <cstdint>
#include <vector>

namespace testdib {

// Bytes go out lowest first whatever the host's own order, so 40 becomes 28 00 00 00 in hex. The
// bitmap headers and colour tables below rely on this little-endian layout.
inline void put32(std::vector<unsigned char>& out, std::uint32_t value) {
    for (int i = 0; i < 4; ++i)
        out.push_back(static_cast<unsigned char>(value >> (8 * i)));
}

inline void put16(std::vector<unsigned char>& out, std::uint16_t value) {
    out.push_back(static_cast<unsigned char>(value));
    out.push_back(static_cast<unsigned char>(value >> 8));
}

// A 4-bit bitmap with the standard 16 colours; indices are given top row first.
inline std::vector<unsigned char> fourBit(int width, int height,
                                          const std::vector<int>& topDownIndices) {
    // Each entry reads 0xRRGGBB, and its position is the pixel value that selects it: index 9 is
    // 0xFF0000, red.
    static const std::uint32_t standardColours[16] = {
        0x000000, 0x800000, 0x008000, 0x808000, 0x000080, 0x800080, 0x008080, 0x808080,
        0xC0C0C0, 0xFF0000, 0x00FF00, 0xFFFF00, 0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};
    std::vector<unsigned char> out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(width));
    put32(out, static_cast<std::uint32_t>(height));
    put16(out, 1);
    put16(out, 4);
    // The six zeros complete the 40-byte header. They mean no compression and, for the count of
    // colours used, the full table, which is 16 entries at 4 bits a pixel.
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    // The colour table stores blue, green, red and a zero byte, so red 0xFF0000 is written as 00
    // 00 FF 00.
    for (std::uint32_t rgb : standardColours) {
        out.push_back(static_cast<unsigned char>(rgb & 0xFF));
        out.push_back(static_cast<unsigned char>((rgb >> 8) & 0xFF));
        out.push_back(static_cast<unsigned char>((rgb >> 16) & 0xFF));
        out.push_back(0);
    }
    // Rows are padded to whole 32-bit units: width 3 needs 12 bits and takes 4 bytes, width 9
    // needs 36 bits and takes 8.
    int stride = ((width * 4 + 31) / 32) * 4;
    // A positive height in the header means the bottom row is stored first, so the top-down input
    // is walked backwards.
    for (int row = height - 1; row >= 0; --row) {
        std::vector<unsigned char> line(static_cast<std::size_t>(stride), 0);
        for (int x = 0; x < width; ++x) {
            int index = topDownIndices[static_cast<std::size_t>(row * width + x)];
            // The left pixel of a pair takes the high four bits: indices 9 and 10 give 0x9A.
            // Indices must stay within 0 to 15, or an odd pixel would spill into its left
            // neighbour.
            line[static_cast<std::size_t>(x / 2)] |=
                static_cast<unsigned char>(x % 2 == 0 ? index << 4 : index);
        }
        out.insert(out.end(), line.begin(), line.end());
    }
    return out;
}

// A two-colour cursor: black where ink is set, the screen elsewhere.
inline std::vector<unsigned char> cursor(int size, const std::vector<bool>& topDownInk) {
    std::vector<unsigned char> out;
    put32(out, 40);
    put32(out, static_cast<std::uint32_t>(size));
    // The height counts both halves of the cursor, colour rows and mask rows, hence twice the
    // visible size.
    put32(out, static_cast<std::uint32_t>(size * 2));
    put16(out, 1);
    put16(out, 1);
    for (int i = 0; i < 6; ++i)
        put32(out, 0);
    put32(out, 0x000000);
    put32(out, 0xFFFFFF);
    int stride = ((size + 31) / 32) * 4;
    for (int pass = 0; pass < 2; ++pass) {
        for (int row = size - 1; row >= 0; --row) {
            std::vector<unsigned char> line(static_cast<std::size_t>(stride), 0);
            for (int x = 0; x < size; ++x) {
                bool ink = topDownInk[static_cast<std::size_t>(row * size + x)];
                // Colour pass: ink is colour 0 (black). Mask pass: no ink shows the screen.
                if (!ink)
                    line[static_cast<std::size_t>(x / 8)] |=
                        static_cast<unsigned char>(0x80 >> (x % 8));
            }
            // Colour bits stay zero throughout. With a mask bit of 0 that gives black, and with a
            // mask bit of 1 it leaves the screen unchanged, so the mask pass alone carries the
            // shape.
            if (pass == 0) {
                for (auto& byte : line)
                    byte = 0;
            }
            out.insert(out.end(), line.begin(), line.end());
        }
    }
    return out;
}

} // namespace testdib
