// Packed device-independent bitmaps as resources hold them.
#pragma once

#include <QImage>
#include <cstddef>
#include <optional>

namespace platform {

// A bitmap: header, colour table, pixel rows from the bottom up (or top down for a negative
// height). Uncompressed 1, 4, 8, 24 and 32 bits per pixel. Nullopt when malformed.
std::optional<QImage> decodeDib(const void* data, std::size_t size);

// A cursor or icon image: the header's height is doubled, and the colour (XOR) rows are
// followed by the 1-bit AND mask. The mask image holds 1 where the screen shows through.
struct MaskedImage {
    QImage colour;
    QImage mask;
};
std::optional<MaskedImage> decodeMaskedDib(const void* data, std::size_t size);

} // namespace platform
