/*
 * Paints one toolbar button into a surface, pixel by pixel. drawButton reduces the state to what
 * is shown, draws the border with drawBlankButton and lays the picture on top. An enabled picture
 * is copied as it is; otherwise a black and white mask of it is built and painted through in
 * shadow, with highlight where it applies. Checked and indeterminate buttons are dithered last,
 * through the same mask, so that the picture stays visible.
 */
#include "toolbar/button_drawing.h"

#include "kzqmidi/toolbar.h"
#include "toolbar/geometry.h"

namespace kzqmidi {
namespace {

constexpr Rgb black{0, 0, 0};
constexpr Rgb white{255, 255, 255};

// The state the button is drawn in: an indeterminate button that is pressed shows pressed,
// one that is enabled shows only indeterminate, and one that is neither shows as it is.
std::uint8_t drawnState(std::uint8_t state) {
    if ((state & BUTTON_INDETERMINATE) == 0)
        return state;
    if ((state & BUTTON_PRESSED) != 0 || (state & BUTTON_ENABLED) == 0)
        return static_cast<std::uint8_t>(state & ~BUTTON_INDETERMINATE);
    // Dropping the other bits matters: without BUTTON_ENABLED, drawButton takes the mask path.
    // State 21 (checked, enabled, indeterminate) becomes 16, while 22, which is pressed, becomes
    // 6.
    return BUTTON_INDETERMINATE;
}

// The area inside the border that the mask covers; it starts 2 pixels in from the button's left
// and top edges.
struct Inner {
    int width;
    int height;
    int pictureX; // offset of the picture inside the inner area
    int pictureY;
};

// White where the picture shows face or highlight, black where it draws; white around it.
void buildMask(Surface& mask, const Inner& inner, const Surface& glyphs, int pictureX,
               const ButtonColours& colours) {
    mask.fill(0, 0, inner.width, inner.height, white);
    for (int y = 0; y < pictureHeight; ++y)
        for (int x = 0; x < pictureWidth; ++x) {
            // Columns past the end of the glyphs count as face, so they turn white in the mask.
            const Rgb pixel =
                glyphs.contains(pictureX + x, y) ? glyphs.at(pictureX + x, y) : colours.face;
            const bool background = pixel == colours.face || pixel == colours.highlight;
            mask.set(inner.pictureX + x, inner.pictureY + y, background ? white : black);
        }
}

// The ternary operations used with the mask: paint where it is black (PSDPxax) or white
// (DSPDxax), leave the target elsewhere.
template <typename Paint>
void paintThroughMask(Surface& target, int x, int y, const Surface& mask, const Inner& inner,
                      Rgb where, Paint paint) {
    for (int row = 0; row < inner.height; ++row)
        for (int column = 0; column < inner.width; ++column)
            if (mask.at(column, row) == where)
                target.set(x + column, y + row, paint(x + column, y + row));
}

} // namespace

void drawBlankButton(Surface& target, int x, int y, std::uint8_t state,
                     const ButtonColours& colours) {
    const int w = buttonWidth;
    const int h = buttonHeight;
    // The frame lines below stop one pixel short of each corner, which leaves the corners in the
    // face colour.
    target.fill(x, y, w, h, colours.face);
    target.fill(x + 1, y, w - 2, 1, colours.frame);
    target.fill(x + 1, y + h - 1, w - 2, 1, colours.frame);
    target.fill(x, y + 1, 1, h - 2, colours.frame);
    target.fill(x + w - 1, y + 1, 1, h - 2, colours.frame);
    if ((state & BUTTON_PRESSED) != 0) {
        target.fill(x + 1, y + 1, 1, h - 2, colours.shadow);
        target.fill(x + 1, y + 1, w - 2, 1, colours.shadow);
        return;
    }
    // Highlight and shadow do not overlap: on a 24 x 22 button the left highlight covers rows 1 to
    // 19, and the bottom shadow takes rows 19 and 20 from column 2 and column 1 on.
    target.fill(x + 1, y + 1, 1, h - 3, colours.highlight);
    target.fill(x + 1, y + 1, w - 3, 1, colours.highlight);
    target.fill(x + w - 2, y + 1, 1, h - 2, colours.shadow);
    target.fill(x + 1, y + h - 2, w - 2, 1, colours.shadow);
    target.fill(x + w - 3, y + 2, 1, h - 4, colours.shadow);
    target.fill(x + 2, y + h - 3, w - 4, 1, colours.shadow);
}

void drawButton(Surface& target, int x, int y, std::uint8_t state, const Surface* glyphs,
                int pictureX, Surface& mask, const ButtonColours& colours) {
    const std::uint8_t s = drawnState(state);
    const bool down = (s & (BUTTON_CHECKED | BUTTON_PRESSED)) != 0;
    drawBlankButton(target, x, y, s, colours);
    // A button that is down has its picture one pixel further right and lower: at x + 4 instead of
    // x + 3. Its larger area reaches to the frame, while the raised one ends before the shadow
    // lines.
    const Inner inner = down ? Inner{21, 19, 2, 2} : Inner{19, 17, 1, 1};
    if (glyphs == nullptr)
        return;

    bool maskBuilt = false;
    if ((s & BUTTON_ENABLED) != 0) {
        for (int row = 0; row < pictureHeight; ++row)
            for (int column = 0; column < pictureWidth; ++column)
                if (glyphs->contains(pictureX + column, row))
                    target.set(x + 2 + inner.pictureX + column, y + 2 + inner.pictureY + row,
                               glyphs->at(pictureX + column, row));
    } else {
        buildMask(mask, inner, *glyphs, pictureX, colours);
        maskBuilt = true;
        // The highlight goes one pixel right and down and must come first, since the shadow
        // picture then covers it where they overlap. An indeterminate button gets the shadow only.
        if ((s & BUTTON_INDETERMINATE) == 0)
            paintThroughMask(target, x + 3, y + 3, mask, inner, black,
                             [&](int, int) { return colours.highlight; });
        paintThroughMask(target, x + 2, y + 2, mask, inner, black,
                         [&](int, int) { return colours.shadow; });
        if ((s & BUTTON_CHECKED) != 0) {
            // Blackens the highlight's pixels too, so that the dither below does not paint over
            // them. It reads from a copy because in place each new black pixel would be carried on
            // down the diagonal.
            const Surface unshifted = mask;
            for (int row = 1; row < inner.height; ++row)
                for (int column = 1; column < inner.width; ++column)
                    if (unshifted.at(column - 1, row - 1) == black)
                        mask.set(column, row, black);
        }
    }
    if ((s & (BUTTON_CHECKED | BUTTON_INDETERMINATE)) != 0) {
        if (!maskBuilt)
            buildMask(mask, inner, *glyphs, pictureX, colours);
        // The dither is looked up by target coordinates, so its pattern follows the surface and
        // not the button's corner.
        paintThroughMask(target, x + 2, y + 2, mask, inner, white,
                         [&](int px, int py) { return colours.dither.at(px, py); });
    }
}

} // namespace kzqmidi
