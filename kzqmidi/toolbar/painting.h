// Painting the toolbar's buttons that lie in the area being painted.
#pragma once

#include "toolbar/shared_drawing.h"

#include <cstddef>
#include <functional>
#include <optional>

namespace kzqmidi {

struct ResourceBytes {
    const void* data;
    std::size_t size;
};

// Finds a bitmap resource of a module by number.
using BitmapLoader = std::function<std::optional<ResourceBytes>(HINSTANCE, int)>;

// The strip holding the picture, built on first use; null when the picture lies beyond all
// strips or its strip cannot be loaded or built.
const Surface* stripForPicture(ToolBarState& state, int picture, const SystemColours& colours,
                               const BitmapLoader& loadBitmap);

// Draws into target, whose origin is the client area's; the background is the caller's.
void paintToolBar(ToolBarState& state, SharedDrawing& shared, const SystemColours& colours,
                  const BitmapLoader& loadBitmap, Surface& target, const Rect& area);

} // namespace kzqmidi
