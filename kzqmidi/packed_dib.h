// Reading packed device-independent bitmaps (header, colour table, pixels).
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace kzqmidi {

struct Rgb {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    friend bool operator==(Rgb, Rgb) = default;
};

// A view of a packed DIB of 1, 4 or 8 bits per pixel; the bits stay in the caller's memory.
struct PackedDib {
    int width = 0;
    int height = 0; // rows in the pixel data (a cursor's two masks count twice)
    int bitsPerPixel = 0;
    std::vector<Rgb> colours;
    const std::uint8_t* bits = nullptr;
    std::size_t stride = 0;
    bool bottomUp = true;

    // Colour index of the pixel at column x, row y counted from the top.
    int index(int x, int y) const;
    Rgb colour(int x, int y) const { return colours[static_cast<std::size_t>(index(x, y))]; }
};

// Empty when the data is not an uncompressed DIB that fits in size bytes.
std::optional<PackedDib> readPackedDib(const void* data, std::size_t size);

} // namespace kzqmidi
