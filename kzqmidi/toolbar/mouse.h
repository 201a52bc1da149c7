// The press, drag and release of a toolbar button.
#pragma once

#include "toolbar/toolbar_state.h"

namespace kzqmidi {

// Positions are in client coordinates.
void pressMouse(ToolBarState& state, ToolBarWindow& window, int x, int y);
void moveMouse(ToolBarState& state, ToolBarWindow& window, int x, int y);
void releaseMouse(ToolBarState& state, ToolBarWindow& window, int x, int y);

} // namespace kzqmidi
