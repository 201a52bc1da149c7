#include "patch_send.h"

#include "frame/dialog_services.h"
#include "frame/frame_values.h"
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

constexpr WORD kCmdNew = 1225;

bool midiEnabled() {
    if (frame::transmission == nullptr) {
        return false;
    }
    return patchSendPorts.midiEnabled == nullptr || patchSendPorts.midiEnabled();
}

bool openPorts() {
    return patchSendPorts.openMidiPorts == nullptr || patchSendPorts.openMidiPorts();
}

void closePorts() {
    if (patchSendPorts.closeMidiPorts != nullptr) {
        patchSendPorts.closeMidiPorts();
    }
}

void enableWindows(BOOL enable) {
    if (enable) {
        frame::enablePage();
    }
    if (frame::hwndMain != nullptr) {
        EnableWindow(frame::hwndMain, enable);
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
    gs::initPatchDefaults(frame::patchStore);
    frame::hwndPage = nullptr;
    ShowWindow(frame::hwndMain, SW_SHOW);
    forgetSteps();
    gs::PatchOpIo io;
    gs::patchOp(frame::patchStore, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    SendMessage(frame::hwndMain, WM_COMMAND, kCmdBasic1, 0);
    SendMessage(frame::hwndMain, WM_COMMAND, kCmdNew, 0);
    return 1;
}

void patchChanged() {
    showRestoredPatch(true);
    noteWholePatchStep();
}

void showRestoredPatch(bool sendWholePatch) {
    gs::loadValueTable(frame::patchStore, frame::valueTable, frame::curPartBlock);
    if (sendWholePatch) {
        sendPatch();
    }
    refreshPage(frame::hwndPage);
    if (frame::hwndPage != nullptr && frame::curPageCmd == kCmdToneRhythm) {
        refreshPartTypes(frame::hwndPage);
        // The buttons were read Part by Part; the page goes on with the current one.
        gs::loadValueTable(frame::patchStore, frame::valueTable, frame::curPartBlock);
    }
}

void sendPatch() {
    if (!midiEnabled() || !openPorts()) {
        return;
    }
    enableWindows(FALSE);
    const HCURSOR previousCursor = SetCursor(LoadCursor(frame::hResLib, "SysEx"));
    {
        SendProgress progress(*frame::transmission, frame::hwndMain, wholePatchMessageCount());
        gs::PatchOpIo io;
        io.transmission = &progress;
        io.portHeld = true;
        gs::patchOp(frame::patchStore, gs::PatchOp::SendChanged, gs::kAllParams, 0, io);
    }
    dropInputMadeDuringTheSend();
    SetCursor(previousCursor);
    enableWindows(TRUE);
    closePorts();
}

} // namespace pages
