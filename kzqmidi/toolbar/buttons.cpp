/*
 * Edits the toolbar's button list and tells the window what to repaint. State changes find their
 * button by command and redraw just that button, unless its hidden bit changes, which repaints the
 * whole toolbar. Inserting and deleting work by index, repaint everything and move pressedButton
 * along, so that it keeps naming the same button.
 */
#include "toolbar/buttons.h"

#include "toolbar/geometry.h"

#include <cstring>
#include <limits>
#include <new>

namespace kzqmidi {
namespace {

constexpr std::int16_t defaultSeparatorWidth = 8;

bool inGroup(const ToolButton& button) {
    return (button.style & STYLE_GROUP) != 0;
}

} // namespace

// Separators carry command -1, so looking up -1 finds the first of them. The index holds only
// until buttons are next inserted or deleted.
std::optional<std::size_t> indexOfCommand(const ToolBarState& state, std::int16_t command) {
    for (std::size_t i = 0; i < state.buttons.size(); ++i)
        if (state.buttons[i].command == command)
            return i;
    return std::nullopt;
}

void redrawButton(const ToolBarState& state, ToolBarWindow& window, std::size_t index) {
    if (const auto area = buttonRedrawRect(state, index))
        window.invalidateButton(*area);
}

void clearOtherCheckInGroup(ToolBarState& state, ToolBarWindow& window, std::size_t index) {
    if ((state.buttons[index].state & BUTTON_CHECKED) == 0 || !inGroup(state.buttons[index]))
        return;
    // Walks back to the start of the run, then forward. With buttons 2 to 5 grouped and 4 just
    // checked, first becomes 2 and the scan covers 2 to 5, skipping 4.
    std::size_t first = index;
    while (first > 0 && inGroup(state.buttons[first - 1]))
        --first;
    for (std::size_t i = first; i < state.buttons.size() && inGroup(state.buttons[i]); ++i)
        if (i != index && (state.buttons[i].state & BUTTON_CHECKED) != 0) {
            state.buttons[i].state &= static_cast<std::uint8_t>(~BUTTON_CHECKED);
            redrawButton(state, window, i);
            return;
        }
}

bool changeStateBit(ToolBarState& state, ToolBarWindow& window, std::int16_t command,
                    std::uint8_t bit, bool on) {
    const auto index = indexOfCommand(state, command);
    if (!index)
        return false;
    ToolButton& button = state.buttons[*index];
    const std::uint8_t before = button.state;
    button.state =
        on ? static_cast<std::uint8_t>(before | bit) : static_cast<std::uint8_t>(before & ~bit);
    // A change that changes nothing causes no repaint and leaves the group alone.
    if (button.state == before)
        return true;
    // Must follow the store above, as the group routine acts only if it finds this button checked;
    // unchecking therefore leaves the others as they are.
    if (bit == BUTTON_CHECKED && inGroup(button))
        clearOtherCheckInGroup(state, window, *index);
    // redrawButton does nothing for a hidden button, so one just hidden would stay on screen.
    if (bit == BUTTON_HIDDEN)
        window.repaintAll();
    else
        redrawButton(state, window, *index);
    return true;
}

bool setStateByte(ToolBarState& state, ToolBarWindow& window, std::int16_t command,
                  std::uint8_t newState) {
    const auto index = indexOfCommand(state, command);
    if (!index)
        return false;
    ToolButton& button = state.buttons[*index];
    // Holds the bits that differ: 5 to 12 gives 9, which includes BUTTON_HIDDEN.
    const std::uint8_t changed = button.state ^ newState;
    button.state = newState;
    if ((changed & BUTTON_HIDDEN) != 0)
        window.repaintAll();
    else if (changed != 0)
        redrawButton(state, window, *index);
    return true;
}

bool insertButtons(ToolBarState& state, ToolBarWindow& window, std::size_t index,
                   const void* records, std::size_t count) {
    // Keeps the list to 65535 buttons: with 65530 present, 5 more are accepted and 6 refused.
    if (count > std::numeric_limits<std::uint16_t>::max() - state.buttons.size())
        return false;
    index = std::min(index, state.buttons.size());
    try {
        state.buttons.insert(state.buttons.begin() + static_cast<std::ptrdiff_t>(index), count,
                             ToolButton{});
    } catch (const std::bad_alloc&) {
        return false;
    }
    // With no records and index at the end, there is no element to take the address of.
    if (count != 0)
        std::memcpy(&state.buttons[index], records, count * sizeof(ToolButton));
    for (std::size_t i = index; i < index + count; ++i) {
        ToolButton& button = state.buttons[i];
        if (isSeparator(button) && button.picture <= 0)
            button.picture = defaultSeparatorWidth;
    }
    // The pressed button keeps being the one the user holds down.
    if (state.pressedButton && *state.pressedButton >= index)
        *state.pressedButton += count;
    window.repaintAll();
    return true;
}

bool deleteButton(ToolBarState& state, ToolBarWindow& window, std::size_t index) {
    if (index >= state.buttons.size())
        return false;
    state.buttons.erase(state.buttons.begin() + static_cast<std::ptrdiff_t>(index));
    // An empty pressedButton compares unequal to every index, so this is true only for the held
    // button.
    if (state.pressedButton == index) {
        // Nothing will release the press now; give the mouse back.
        state.pressedButton.reset();
        window.releaseMouse();
    } else if (state.pressedButton && *state.pressedButton > index) {
        // With button 5 held and 2 deleted, the held one is now 4.
        --*state.pressedButton;
    }
    window.repaintAll();
    return true;
}

} // namespace kzqmidi
