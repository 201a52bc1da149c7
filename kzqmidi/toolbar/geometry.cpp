/*
 * Lays the buttons out from left to right and answers where a button is and which one lies under a
 * point. Positions are not stored: they are summed from the button list on demand, so hiding or
 * inserting a button shifts those after it.
 */
#include "toolbar/geometry.h"

namespace kzqmidi {

bool isSeparator(const ToolButton& button) {
    return (button.style & STYLE_SEPARATOR) != 0;
}
bool isHidden(const ToolButton& button) {
    return (button.state & BUTTON_HIDDEN) != 0;
}

namespace {

// For a separator the picture field holds its width in pixels, not a picture number.
int advance(const ToolButton& button) {
    return isSeparator(button) ? button.picture : buttonAdvance;
}

} // namespace

std::optional<int> buttonLeft(const ToolBarState& state, std::size_t index) {
    if (index >= state.buttons.size() || isHidden(state.buttons[index]))
        return std::nullopt;
    int x = firstButtonLeft;
    for (std::size_t i = 0; i < index; ++i)
        if (!isHidden(state.buttons[i]))
            x += advance(state.buttons[i]);
    return x;
}

std::optional<Rect> buttonRedrawRect(const ToolBarState& state, std::size_t index) {
    const auto left = buttonLeft(state, index);
    if (!left)
        return std::nullopt;
    const ToolButton& button = state.buttons[index];
    const int width = isSeparator(button) ? button.picture : buttonWidth;
    return Rect{*left, 2, *left + width, 24};
}

std::optional<std::size_t> hitTest(const ToolBarState& state, int x, int y) {
    x -= firstButtonLeft;
    y -= 2;
    if (x < 0 || y < 0 || y >= buttonHeight)
        return std::nullopt;
    for (std::size_t i = 0; i < state.buttons.size(); ++i) {
        const ToolButton& button = state.buttons[i];
        if (isHidden(button))
            continue;
        // The shared border column goes to the right-hand neighbour: with two plain buttons,
        // client x 30 hits the first and 31 the second.
        x -= advance(button);
        if (x < 0)
            return isSeparator(button) ? std::nullopt : std::optional{i};
    }
    return std::nullopt;
}

// Gives 2, the top that buttonRedrawRect and hitTest use, for a client height of 26 or 27.
int buttonTop(int clientHeight) {
    return (clientHeight - buttonHeight) / 2;
}

} // namespace kzqmidi
