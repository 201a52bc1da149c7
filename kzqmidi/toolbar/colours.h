// The system colours the toolbar draws in, and the colour map for strips from resources.
#pragma once

#include "packed_dib.h"
#include "toolbar/surface.h"

namespace kzqmidi {

struct SystemColours {
    Rgb buttonFace;
    Rgb buttonShadow;
    Rgb buttonHighlight;
    Rgb windowFrame;
    Rgb buttonText;
    Rgb highlight;
    Rgb window;
    friend bool operator==(const SystemColours&, const SystemColours&) = default;
};

// The strip with the first matching row of the colour map applied to the first 16 entries
// of its colour table: black, dark grey, light grey, white, blue and magenta become button
// text, shadow, face, highlight, selection highlight and window.
Surface mappedStrip(PackedDib dib, const SystemColours& colours);

// The 8 x 8 pattern of checked and indeterminate buttons, aligned to the target's origin.
struct DitherPattern {
    Rgb face;
    Rgb highlight;
    Rgb at(int x, int y) const { return (x + y) % 2 != 0 ? highlight : face; }
};

} // namespace kzqmidi
