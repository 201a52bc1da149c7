#include "toolbar/shared_drawing.h"

#include "toolbar/geometry.h"

namespace kzqmidi {
namespace {

std::array<Rgb, 4> ditherKey(const SystemColours& colours) {
    return {colours.buttonFace, colours.buttonShadow, colours.buttonHighlight, colours.windowFrame};
}

// Strips built from resources are built again at their next use; the caller's stay.
void dropResourceStrips(ToolBarState& state) {
    for (ToolBitmap& strip : state.bitmaps)
        if (strip.source.instance != nullptr)
            strip.built.reset();
}

} // namespace

void acquireDrawing(SharedDrawing& shared, const SystemColours& colours) {
    if (shared.ditherUsers++ == 0)
        shared.dither = DitherPattern{colours.buttonFace, colours.buttonHighlight};
    if (shared.contextUsers++ == 0)
        shared.mask = Surface(buttonWidth, buttonHeight, {255, 255, 255});
}

void releaseDrawing(SharedDrawing& shared) {
    if (--shared.ditherUsers == 0) {
        shared.dither.reset();
        shared.ditherColours.reset();
    }
    if (--shared.contextUsers == 0)
        shared.mask.reset();
}

bool followSystemColours(SharedDrawing& shared, ToolBarState& state, const SystemColours& colours) {
    // Each toolbar compares its own strips: the first toolbar to see a change rebuilds the
    // shared dither, and the others must still rebuild their strips.
    if (state.stripColours != colours) {
        state.stripColours = colours;
        dropResourceStrips(state);
    }
    const auto now = ditherKey(colours);
    if (shared.ditherColours == now)
        return false;
    shared.ditherColours = now;
    shared.dither = DitherPattern{colours.buttonFace, colours.buttonHighlight};
    return true;
}

ButtonColours buttonColours(const SharedDrawing& shared, const SystemColours& colours) {
    return {colours.buttonFace, colours.buttonShadow, colours.buttonHighlight, colours.windowFrame,
            shared.dither.value_or(DitherPattern{colours.buttonFace, colours.buttonHighlight})};
}

} // namespace kzqmidi
