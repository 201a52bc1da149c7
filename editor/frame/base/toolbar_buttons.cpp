/*
 * Sets the toolbar's button states by sending messages to the toolbar window held in the frame
 * state, with a button named by its command number and the new state passed as 1 or 0.
 */
#include "toolbar_buttons.h"

#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "kzqmidi/toolbar.h"
#include "platform/messages.h"

namespace frame {

void setToolButtonEnabled(WORD command, bool enabled) {
    SendMessage(frameState().hwndToolBar, TOOLBAR_ENABLEBUTTON, command, enabled ? 1 : 0);
}

void setToolButtonChecked(WORD command, bool checked) {
    SendMessage(frameState().hwndToolBar, TOOLBAR_CHECKBUTTON, command, checked ? 1 : 0);
}

void setTransportButtonsEnabled(bool enabled) {
    setToolButtonEnabled(cmd::kPlayPause, enabled);
    setToolButtonEnabled(cmd::kRewind, enabled);
}

// Checked states stay as they are; only the enabled state changes.
void disableMidiButtons() {
    setToolButtonEnabled(cmd::kPlayPause, false);
    setToolButtonEnabled(cmd::kRewind, false);
    setToolButtonEnabled(cmd::kThru, false);
}

} // namespace frame
