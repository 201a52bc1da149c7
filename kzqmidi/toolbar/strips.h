// The toolbar's picture strips: adding them and finding the strip of a picture.
#pragma once

#include "toolbar/toolbar_state.h"

#include <cstddef>
#include <optional>

namespace kzqmidi {

// Index of the strip's first picture across all strips; -1 when the list cannot grow. A strip
// already added with the same source is reused (the last one may grow to the new count).
int addBitmap(ToolBarState& state, int pictureCount, const ToolBitmapSource& source);

struct StripOfPicture {
    std::size_t strip;
    int firstPicture;
};

// Nothing when the picture lies beyond all strips.
std::optional<StripOfPicture> stripOfPicture(const ToolBarState& state, int picture);

} // namespace kzqmidi
