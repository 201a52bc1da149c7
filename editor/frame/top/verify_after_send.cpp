/*
 * Switches the verify setting and mirrors it in the menu. The command flips the flag in
 * frameState() first, since both the writing and the check mark follow the new value.
 */
#include "verify_after_send.h"

#include "frame/base/command_ids.h"
#include "frame/base/configuration.h"
#include "frame/base/frame_state.h"
#include "platform/menus.h"

namespace frame {

void showVerifyAfterSend() {
    CheckMenuItem(frameState().hMenuMain, cmd::kVerifyAfterSend,
                  MF_BYCOMMAND | (frameState().verifyAfterSend ? MF_CHECKED : MF_UNCHECKED));
}

LRESULT verifyAfterSendCommand(HWND, UINT, WPARAM, WORD, WORD) {
    frameState().verifyAfterSend = !frameState().verifyAfterSend;
    writeVerifyAfterSend();
    showVerifyAfterSend();
    return 1;
}

} // namespace frame
