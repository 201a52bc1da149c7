/*
 * Keeps the picture strips in the order they were added and numbers their pictures in one
 * continuous run. The numbers are recomputed from the counts, so a strip's position and the counts
 * before it must not change once buttons refer to its pictures.
 */
#include "toolbar/strips.h"

#include <new>

namespace kzqmidi {
namespace {

bool sameSource(const ToolBitmapSource& a, const ToolBitmapSource& b) {
    if (a.instance != b.instance)
        return false;
    return a.instance != nullptr ? a.resourceId == b.resourceId : a.bitmap == b.bitmap;
}

} // namespace

int addBitmap(ToolBarState& state, int pictureCount, const ToolBitmapSource& source) {
    int before = 0;
    for (std::size_t i = 0; i < state.bitmaps.size(); ++i) {
        ToolBitmap& strip = state.bitmaps[i];
        if (sameSource(strip.source, source)) {
            if (strip.pictureCount >= pictureCount)
                return before;
            // Only the last strip can grow without renumbering the pictures after it. An earlier
            // one with too few pictures is passed over, and the source may be appended again.
            if (i + 1 == state.bitmaps.size()) {
                strip.pictureCount = pictureCount;
                return before;
            }
        }
        before += strip.pictureCount;
    }
    try {
        state.bitmaps.push_back({pictureCount, source, std::nullopt});
    } catch (const std::bad_alloc&) {
        return -1;
    }
    return before;
}

std::optional<StripOfPicture> stripOfPicture(const ToolBarState& state, int picture) {
    if (picture < 0)
        return std::nullopt;
    int first = 0;
    for (std::size_t i = 0; i < state.bitmaps.size(); ++i) {
        // With strips of 10 and 5 pictures, picture 12 fails 12 < 10, passes 12 < 15 and gives
        // strip 1 with first picture 10.
        if (picture < first + state.bitmaps[i].pictureCount)
            return StripOfPicture{i, first};
        first += state.bitmaps[i].pictureCount;
    }
    return std::nullopt;
}

} // namespace kzqmidi
