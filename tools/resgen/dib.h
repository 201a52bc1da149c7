// Packed device-independent bitmaps: BITMAPINFOHEADER, colour table, bottom-up rows.
#pragma once

#include "pixel_map.h"

#include <cstdint>
#include <vector>

namespace resgen {

// A 4-bit bitmap with the standard 16-colour table.
std::vector<std::uint8_t> fourBitDib(const PixelMap& map);

// A two-colour cursor: height doubled, XOR mask then AND mask. Colour index 0 of the map is
// black, every other index is transparent.
std::vector<std::uint8_t> cursorDib(const PixelMap& map);

} // namespace resgen
