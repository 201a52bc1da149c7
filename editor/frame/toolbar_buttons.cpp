/*
 * Enables, disables and checks toolbar buttons by sending messages to the toolbar window in the
 * frame state, one message for each button changed.
 */
#include "toolbar_buttons.h"

#include "frame/frame_state.h"
#include "kzqmidi/toolbar.h"
#include "platform/messages.h"

namespace frame {

// These match the command numbers in the toolbar's button rows; a different number here would
// address another button or none.
constexpr WORD kPlayPause = 1277;
constexpr WORD kRewind = 1278;
constexpr WORD kThru = 1279;

void setToolButtonEnabled(WORD command, bool enabled) {
    SendMessage(frameState().hwndToolBar, TOOLBAR_ENABLEBUTTON, command, enabled ? 1 : 0);
}

void setToolButtonChecked(WORD command, bool checked) {
    SendMessage(frameState().hwndToolBar, TOOLBAR_CHECKBUTTON, command, checked ? 1 : 0);
}

void setTransportButtonsEnabled(bool enabled) {
    setToolButtonEnabled(kPlayPause, enabled);
    setToolButtonEnabled(kRewind, enabled);
}

void disableMidiButtons() {
    setToolButtonEnabled(kPlayPause, false);
    setToolButtonEnabled(kRewind, false);
    setToolButtonEnabled(kThru, false);
}

} // namespace frame
