// Where the toolbar's buttons are.
#pragma once

#include "toolbar/toolbar_state.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace kzqmidi {

constexpr int buttonWidth = 24;
constexpr int buttonHeight = 22;
constexpr int buttonAdvance = 23; // neighbours share a border column
constexpr int firstButtonLeft = 8;
constexpr int pictureWidth = 16;
constexpr int pictureHeight = 15;

bool isSeparator(const ToolButton& button);
bool isHidden(const ToolButton& button);

// Left edge of the button, or nothing when it is hidden or the index is out of range.
std::optional<int> buttonLeft(const ToolBarState& state, std::size_t index);

// The area to invalidate when one button changes: y from 2 to 24.
std::optional<Rect> buttonRedrawRect(const ToolBarState& state, std::size_t index);

// The button under the point, in client coordinates; separators and gaps are none.
std::optional<std::size_t> hitTest(const ToolBarState& state, int x, int y);

// Top of every button in a client area of that height.
int buttonTop(int clientHeight);

} // namespace kzqmidi
