// Builds 4-bit packed DIBs with the standard 16 colours for drawing tests.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

// pixel(x, y) gives the colour index, rows counted from the top.
inline std::vector<std::uint8_t> fourBitDib(int width, int height,
                                            const std::function<int(int, int)>& pixel) {
    // Entries are red, green, blue, while a DIB colour table wants blue first, so the fill loop
    // below reads them backwards.
    static const std::uint8_t colours[16][3] = {
        {0, 0, 0},     {128, 0, 0},     {0, 128, 0},     {128, 128, 0},  {0, 0, 128}, {128, 0, 128},
        {0, 128, 128}, {128, 128, 128}, {192, 192, 192}, {255, 0, 0},    {0, 255, 0}, {255, 255, 0},
        {0, 0, 255},   {255, 0, 255},   {0, 255, 255},   {255, 255, 255}};
    // Rows are padded to whole 32-bit words: width 3 needs 12 bits and takes 4 bytes, width 9
    // needs 36 bits and takes 8.
    const int stride = ((width * 4 + 31) / 32) * 4;
    // The zero fill matters, since pixels are ORed in below and the header fields that are not set
    // must read as 0.
    std::vector<std::uint8_t> out(40 + 64 + stride * height, 0);
    auto put32 = [&](int at, std::uint32_t value) {
        for (int i = 0; i < 4; ++i)
            out[at + i] = static_cast<std::uint8_t>(value >> (8 * i));
    };
    put32(0, 40);
    put32(4, static_cast<std::uint32_t>(width));
    put32(8, static_cast<std::uint32_t>(height));
    out[12] = 1;
    out[14] = 4;
    put32(32, 16);
    for (int i = 0; i < 16; ++i) {
        out[40 + 4 * i] = colours[i][2];
        out[41 + 4 * i] = colours[i][1];
        out[42 + 4 * i] = colours[i][0];
    }
    // The top row goes last, as DIBs are stored bottom-up. An even x takes the high nibble, so
    // pixel must return 0 to 15.
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            out[104 + (height - 1 - y) * stride + x / 2] |=
                static_cast<std::uint8_t>(pixel(x, y) << (x % 2 == 0 ? 4 : 0));
    return out;
}
