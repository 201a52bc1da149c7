// Text pixel maps: one character per pixel, each character bound to a colour index.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace resgen {

struct PixelMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels; // colour indices, row by row from the top
};

// Reads a map. The header holds "size W H", one "colour C N" per character C and optionally
// "tiles N"; after the line "pixels" come the rows. With tiles the rows form N blocks of H
// rows, each W / N wide, laid side by side. '#' starts a comment in the header only.
// Throws std::runtime_error naming the line on any fault.
PixelMap readPixelMap(const std::string& text);

// Each pixel becomes a factor x factor square.
PixelMap enlarge(const PixelMap& map, int factor);

} // namespace resgen
