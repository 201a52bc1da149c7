/*
 * Follows a button from press to release. pressMouse records the button in pressedButton and
 * captures the mouse, moveMouse pops it up or down as the pointer leaves or returns, and
 * releaseMouse settles the check state and sends the command. pressedButton links the three calls:
 * without it, moves and releases are ignored. Notifications run the command window's code, which
 * may change the button list.
 */
#include "toolbar/mouse.h"

#include "toolbar/buttons.h"
#include "toolbar/geometry.h"

namespace kzqmidi {
namespace {

bool enabled(const ToolButton& button) {
    return (button.state & BUTTON_ENABLED) != 0;
}

void notify(ToolBarWindow& window, std::int16_t command, WORD what) {
    window.sendCommand(static_cast<WPARAM>(window.controlId()),
                       MAKELPARAM(static_cast<WORD>(command), what));
}

} // namespace

void pressMouse(ToolBarState& state, ToolBarWindow& window, int x, int y) {
    const auto hit = hitTest(state, x, y);
    if (!hit)
        return;
    // Recorded for a disabled button too, so its release still sends TOOLBAR_NOTIFY_UP, though no
    // command follows.
    state.pressedButton = hit;
    window.captureMouse();
    ToolButton& button = state.buttons[*hit];
    const std::int16_t command = button.command;
    if (enabled(button)) {
        button.state |= BUTTON_PRESSED;
        redrawButton(state, window, *hit);
        // Paints the pressed look before the notification, whose handler may take a while.
        window.updateNow();
    }
    notify(window, command, TOOLBAR_NOTIFY_DOWN);
}

void moveMouse(ToolBarState& state, ToolBarWindow& window, int x, int y) {
    if (!state.pressedButton)
        return;
    const std::size_t pressed = *state.pressedButton;
    ToolButton& button = state.buttons[pressed];
    if (!enabled(button))
        return;
    // Over a gap or separator hitTest returns nothing, which compares unequal to any index.
    const bool over = hitTest(state, x, y) == pressed;
    // Toggles and redraws only when the look must change, so moves within the button cause no
    // repaint.
    if (over != ((button.state & BUTTON_PRESSED) != 0)) {
        button.state ^= BUTTON_PRESSED;
        redrawButton(state, window, pressed);
    }
}

void releaseMouse(ToolBarState& state, ToolBarWindow& window, int x, int y) {
    if (!state.pressedButton)
        return;
    // Copied before the notification, so the command sent at the end is that of the button as it
    // was pressed.
    const std::int16_t command = state.buttons[*state.pressedButton].command;
    window.releaseMouse();
    notify(window, command, TOOLBAR_NOTIFY_UP);
    // The command window may have changed the buttons while handling the notification.
    if (!state.pressedButton)
        return;
    // Index and reference are taken only now, because a change to the list during the notification
    // could leave earlier ones stale.
    const std::size_t pressed = *state.pressedButton;
    ToolButton& button = state.buttons[pressed];
    const bool over = hitTest(state, x, y) == pressed;
    if (!enabled(button) || !over) {
        // A release away from the button with no move before it still pops the button up.
        if ((button.state & BUTTON_PRESSED) != 0) {
            button.state &= static_cast<std::uint8_t>(~BUTTON_PRESSED);
            redrawButton(state, window, pressed);
        }
        state.pressedButton.reset();
        return;
    }
    button.state &= static_cast<std::uint8_t>(~BUTTON_PRESSED);
    if ((button.style & STYLE_CHECK) != 0) {
        if ((button.style & STYLE_GROUP) != 0) {
            // Clicking the checked button of a group leaves it checked and sends no command; it is
            // only redrawn as released.
            if ((button.state & BUTTON_CHECKED) != 0) {
                redrawButton(state, window, pressed);
                state.pressedButton.reset();
                return;
            }
            button.state |= BUTTON_CHECKED;
            clearOtherCheckInGroup(state, window, pressed);
        } else {
            button.state ^= BUTTON_CHECKED;
        }
    }
    redrawButton(state, window, pressed);
    // Cleared before the command is sent, so a handler that re-enters the toolbar finds no press
    // in progress.
    state.pressedButton.reset();
    window.sendCommand(static_cast<WPARAM>(static_cast<WORD>(command)), 0);
}

} // namespace kzqmidi
