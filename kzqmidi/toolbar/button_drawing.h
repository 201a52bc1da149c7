// Drawing one toolbar button in its state.
#pragma once

#include "toolbar/colours.h"
#include "toolbar/surface.h"

#include <cstdint>

namespace kzqmidi {

// The current face, shadow, highlight and frame colours and the dither brush.
struct ButtonColours {
    Rgb face;
    Rgb shadow;
    Rgb highlight;
    Rgb frame;
    DitherPattern dither;
};

// The 24 x 22 border of a button without its picture.
void drawBlankButton(Surface& target, int x, int y, std::uint8_t state,
                     const ButtonColours& colours);

// The picture is 16 x 15 at pictureX in the glyphs; with no glyphs the button stays blank.
// mask is the shared 24 x 22 work surface.
void drawButton(Surface& target, int x, int y, std::uint8_t state, const Surface* glyphs,
                int pictureX, Surface& mask, const ButtonColours& colours);

} // namespace kzqmidi
