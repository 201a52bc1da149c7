/*
 * Switches frameState().packedSend and derives the menu's check mark from it, so
 * showPackedTransfer has to be called after a change to the setting for the menu to agree.
 */
#include "packed_transfer.h"

#include "frame/base/command_ids.h"
#include "frame/base/configuration.h"
#include "frame/base/frame_state.h"
#include "platform/menus.h"

namespace frame {

void showPackedTransfer() {
    CheckMenuItem(frameState().hMenuMain, cmd::kPackedPatchTransfer,
                  MF_BYCOMMAND | (frameState().packedSend ? MF_CHECKED : MF_UNCHECKED));
}

LRESULT packedTransferCommand(HWND, UINT, WPARAM, WORD, WORD) {
    frameState().packedSend = !frameState().packedSend;
    writePackedSend();
    showPackedTransfer();
    return 1;
}

} // namespace frame
