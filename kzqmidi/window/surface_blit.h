// Showing the toolbar's software surface in a platform device context.
#pragma once

#include "platform/gdi.h"
#include "toolbar/surface.h"

#include <cstdint>
#include <vector>

namespace kzqmidi {

// The part of the surface as a packed 24-bit device-independent bitmap, rows from the top.
std::vector<std::uint8_t> packedDibOf(const Surface& surface, const Rect& part);

// Copies the part of the surface to the same place in the target.
bool blitSurface(HDC target, const Surface& surface, const Rect& part);

} // namespace kzqmidi
