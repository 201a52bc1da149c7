// PNG files of pixel maps, for desktops that show the program's icon from a file.
#pragma once

#include "pixel_map.h"

#include <cstdint>
#include <vector>

namespace resgen {

// An 8-bit RGBA image. Colour index 0 of the map is black, every other index is transparent,
// as in a cursor; the pixel data is stored without compression.
std::vector<std::uint8_t> iconPng(const PixelMap& map);

} // namespace resgen
