/*
 * Supplies the rectangle test, the fill and the bitmap conversion behind the toolbar's drawing.
 */
#include "toolbar/surface.h"

namespace kzqmidi {

// Right and bottom edges are exclusive, so rectangles that merely touch do not intersect.
bool intersects(const Rect& a, const Rect& b) {
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

// Parts outside the surface are skipped by set.
void Surface::fill(int x, int y, int w, int h, Rgb colour) {
    for (int row = y; row < y + h; ++row)
        for (int column = x; column < x + w; ++column)
            set(column, row, colour);
}

Surface surfaceOf(const PackedDib& dib) {
    Surface surface(dib.width, dib.height, {});
    for (int y = 0; y < dib.height; ++y)
        for (int x = 0; x < dib.width; ++x)
            surface.set(x, y, dib.colour(x, y));
    return surface;
}

} // namespace kzqmidi
