// A 24-bit pixel surface that the toolbar draws on.
#pragma once

#include "packed_dib.h"

#include <cstdint>
#include <vector>

namespace kzqmidi {

struct Rect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    friend bool operator==(const Rect&, const Rect&) = default;
};

bool intersects(const Rect& a, const Rect& b);

struct Surface {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    Surface() = default;
    Surface(int w, int h, Rgb fill) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}

    bool contains(int x, int y) const { return x >= 0 && y >= 0 && x < width && y < height; }
    Rgb at(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
    void set(int x, int y, Rgb colour) {
        if (contains(x, y))
            pixels[std::size_t(y) * width + x] = colour;
    }
    void fill(int x, int y, int w, int h, Rgb colour);
};

// The bitmap's pixels in the colours of its table.
Surface surfaceOf(const PackedDib& dib);

} // namespace kzqmidi
