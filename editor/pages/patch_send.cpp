/*
 * Replaces the patch as a whole on screen and in the module. After a change, the value table is
 * loaded for the current Part, the patch is sent if asked, and the open page and the outside view
 * are refreshed. The send holds the MIDI ports open and keeps the windows disabled from start to
 * finish. Cleanup follows a fixed order: drop queued input, restore the cursor, enable the
 * windows, close the ports, then call the after-send hook.
 */
#include "patch_send.h"

#include "frame/base/command_ids.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/patch_engine.h"
#include "page_framework.h"
#include "page_table.h"
#include "platform/cursor.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "send_progress.h"
#include "tone_rhythm_page.h"
#include "undo_steps.h"

namespace pages {
namespace {

bool midiEnabled() {
    return frame::patchState().patchMidi != nullptr && frame::patchState().patchMidi->midiEnabled();
}

void enableWindows(BOOL enable) {
    if (enable) {
        frame::enablePage();
    }
    if (frame::frameState().hwndMain != nullptr) {
        EnableWindow(frame::frameState().hwndMain, enable);
    }
    if (!enable) {
        frame::disablePage();
    }
}

bool isUserInput(UINT message) {
    return (message >= WM_KEYDOWN && message <= WM_SYSKEYUP) ||
           (message >= WM_MOUSEMOVE && message <= WM_RBUTTONUP);
}

// Keys and clicks queued during the send were made on disabled windows and must not act
// once the windows are enabled again; everything else waiting is handled as usual.
void dropInputMadeDuringTheSend() {
    MSG message{};
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Taking WM_QUIT off the queue would lose it, so it is posted again for the program's
            // main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (!isUserInput(message.message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
}

} // namespace

int initPatch() {
    gs::initPatchDefaults(frame::patchState().patchStore);
    // Start-up begins with no page, so openPage finds nothing to close when the Basic1 command
    // arrives below.
    frame::frameState().hwndPage = nullptr;
    ShowWindow(frame::frameState().hwndMain, SW_SHOW);
    forgetSteps();
    gs::PatchOpIo io;
    gs::patchOp(frame::patchState().patchStore, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0,
                io);
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPageBasic1, 0);
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kNew, 0);
    return 1;
}

void patchChanged() {
    showRestoredPatch(true);
    // Noted last, when the new patch has been sent and shown.
    noteWholePatchStep();
}

void showRestoredPatch(bool sendWholePatch) {
    frame::PatchState& patch = frame::patchState();
    const HWND page = frame::frameState().hwndPage;
    // Needed before the refresh, because the page's controls are set from the value table and not
    // from the store.
    gs::loadValueTable(patch.patchStore, patch.valueTable, patch.curPartBlock);
    if (sendWholePatch) {
        sendPatch();
    }
    refreshPage(page);
    if (page != nullptr && frame::frameState().curPageCmd == cmd::kPageToneRhythm) {
        refreshPartTypes(page);
        // The buttons were read Part by Part; the page goes on with the current one.
        gs::loadValueTable(patch.patchStore, patch.valueTable, patch.curPartBlock);
    }
    if (patch.showPatchElsewhere != nullptr) {
        patch.showPatchElsewhere();
    }
}

void sendPatch() {
    // The ports are opened only if MIDI is enabled, and when opening fails there is nothing to
    // undo yet.
    if (!midiEnabled() || !frame::patchState().patchMidi->openMidiPorts()) {
        return;
    }
    enableWindows(FALSE);
    const HCURSOR previousCursor = SetCursor(LoadCursor(frame::frameState().hResLib, "SysEx"));
    {
        const bool packed = frame::frameState().packedSend;
        // The expected count must be taken for the same packed or unpacked form that is sent
        // below, or the progress would not match. The object is destroyed at the end of this
        // block, before input is drained.
        SendProgress progress(*frame::patchState().patchMidi, frame::frameState().hwndMain,
                              wholePatchMessageCount(packed));
        gs::PatchOpIo io;
        // The messages go through the progress object, which was given the real MIDI transmission.
        io.transmission = &progress;
        io.portHeld = true;
        gs::patchOp(frame::patchState().patchStore,
                    packed ? gs::PatchOp::SendPacked : gs::PatchOp::SendChanged, gs::kAllParams, 0,
                    io);
        ++frame::patchState().wholePatchSends;
    }
    // Must come before the windows are enabled, while the queued clicks can still be told apart
    // from new ones.
    dropInputMadeDuringTheSend();
    SetCursor(previousCursor);
    enableWindows(TRUE);
    frame::patchState().patchMidi->closeMidiPorts();
    if (frame::patchState().afterWholePatchSend != nullptr) {
        // Called with the ports closed again and the windows enabled, so the hook may open the
        // ports itself.
        frame::patchState().afterWholePatchSend();
    }
}

} // namespace pages
