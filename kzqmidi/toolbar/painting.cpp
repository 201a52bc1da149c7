/*
 * Draws the visible buttons that touch the area being painted, building picture strips as they are
 * needed. paintToolBar first brings the cached colours up to date, then walks the buttons with a
 * running x that must advance as buttonLeft does, or the drawing and hitTest would disagree. Built
 * strips stay in the toolbar's state for later paints.
 */
#include "toolbar/painting.h"

#include "toolbar/geometry.h"
#include "toolbar/strips.h"

namespace kzqmidi {
namespace {

std::optional<Surface> buildStrip(const ToolBitmapSource& source, const SystemColours& colours,
                                  const BitmapLoader& loadBitmap) {
    // Without a module instance the source is the caller's own packed bitmap, which keeps its
    // colours; only strips from resources go through mappedStrip.
    if (source.instance == nullptr) {
        const auto dib = readPackedDib(source.bitmap, source.bitmapSize);
        return dib ? std::optional{surfaceOf(*dib)} : std::nullopt;
    }
    const auto bytes = loadBitmap(source.instance, source.resourceId);
    if (!bytes)
        return std::nullopt;
    const auto dib = readPackedDib(bytes->data, bytes->size);
    return dib ? std::optional{mappedStrip(*dib, colours)} : std::nullopt;
}

} // namespace

const Surface* stripForPicture(ToolBarState& state, int picture, const SystemColours& colours,
                               const BitmapLoader& loadBitmap) {
    const auto found = stripOfPicture(state, picture);
    if (!found)
        return nullptr;
    ToolBitmap& strip = state.bitmaps[found->strip];
    // A failed build leaves the strip empty, so the next request tries again.
    if (!strip.built)
        strip.built = buildStrip(strip.source, colours, loadBitmap);
    return strip.built ? &*strip.built : nullptr;
}

void paintToolBar(ToolBarState& state, SharedDrawing& shared, const SystemColours& colours,
                  const BitmapLoader& loadBitmap, Surface& target, const Rect& area) {
    // Has to come before any strip is fetched, since it may drop strips built in old colours.
    followSystemColours(shared, state, colours);
    if (target.width == 0 || !shared.mask)
        return;
    // Nothing is drawn, not even button borders, unless the strip holding picture 0 is available.
    if (stripForPicture(state, 0, colours, loadBitmap) == nullptr)
        return;
    const ButtonColours buttonColour = buttonColours(shared, colours);
    const int y = buttonTop(target.height);
    int x = firstButtonLeft;
    for (const ToolButton& button : state.buttons) {
        if (isHidden(button))
            continue;
        if (isSeparator(button)) {
            x += button.picture;
            continue;
        }
        if (intersects(Rect{x, y, x + buttonWidth, y + buttonHeight}, area)) {
            const auto found = stripOfPicture(state, button.picture);
            const Surface* glyphs = stripForPicture(state, button.picture, colours, loadBitmap);
            // Pictures are numbered across all strips but placed within their own: picture 12 in a
            // strip starting at 10 begins at 16 * 2 = 32.
            const int pictureX = found ? pictureWidth * (button.picture - found->firstPicture) : 0;
            drawButton(target, x, y, button.state, glyphs, pictureX, *shared.mask, buttonColour);
        }
        x += buttonAdvance;
    }
}

} // namespace kzqmidi
