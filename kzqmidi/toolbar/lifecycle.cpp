/*
 * Pairs a toolbar window's state with its shares of the common drawing objects: createToolBar
 * takes them, and one destroyToolBar call per created state must give them back.
 */
#include "toolbar/lifecycle.h"

#include <new>

namespace kzqmidi {

std::unique_ptr<ToolBarState> createToolBar(SharedDrawing& shared, const SystemColours& colours,
                                            HWND commandWindow) {
    acquireDrawing(shared, colours);
    auto state = std::unique_ptr<ToolBarState>(new (std::nothrow) ToolBarState{});
    if (!state) {
        releaseDrawing(shared);
        return nullptr;
    }
    state->commandWindow = commandWindow;
    return state;
}

void destroyToolBar(SharedDrawing& shared, std::unique_ptr<ToolBarState> state) {
    state.reset();
    releaseDrawing(shared);
}

// Widened by both borders: a parent client width of 640 with a border of 1 gives 642.
Rect placeInParent(int parentClientWidth, int borderWidth) {
    return {0, 0, parentClientWidth + 2 * borderWidth, TOOLBAR_HEIGHT};
}

} // namespace kzqmidi
