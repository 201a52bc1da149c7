// The drawing objects all toolbar windows share, with their use counts.
#pragma once

#include "toolbar/button_drawing.h"
#include "toolbar/toolbar_state.h"

#include <array>
#include <optional>

namespace kzqmidi {

struct SharedDrawing {
    int contextUsers = 0;
    int ditherUsers = 0;
    std::optional<Surface> mask; // 24 x 22, the mask context
    std::optional<DitherPattern> dither;
    // Face, shadow, highlight and frame when the dither was last built; none at load, so the
    // first check rebuilds.
    std::optional<std::array<Rgb, 4>> ditherColours;
};

// A new toolbar window's share; the first one creates the objects.
void acquireDrawing(SharedDrawing& shared, const SystemColours& colours);
// The last window to give its share back deletes them.
void releaseDrawing(SharedDrawing& shared);

// When the face, shadow, highlight or frame colour changed since the dither was built,
// builds it again (true). When any colour the toolbar's strips from resources were built in
// changed, drops them, so they are built again in the new colours.
bool followSystemColours(SharedDrawing& shared, ToolBarState& state, const SystemColours& colours);

ButtonColours buttonColours(const SharedDrawing& shared, const SystemColours& colours);

} // namespace kzqmidi
