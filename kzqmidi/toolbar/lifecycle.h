// A toolbar window's creation, sizing and destruction.
#pragma once

#include "toolbar/shared_drawing.h"

#include <memory>

namespace kzqmidi {

// WM_CREATE: takes this window's shares of the drawing objects and makes its state, with
// no buttons and no strips. Null, with the shares given back, when the state cannot be made.
std::unique_ptr<ToolBarState> createToolBar(SharedDrawing& shared, const SystemColours& colours,
                                            HWND commandWindow);

// WM_DESTROY: drops the strips and the state and gives back the window's shares.
void destroyToolBar(SharedDrawing& shared, std::unique_ptr<ToolBarState> state);

// WM_SIZE: the toolbar spans its parent, whatever size its creator gave it.
Rect placeInParent(int parentClientWidth, int borderWidth);

} // namespace kzqmidi
