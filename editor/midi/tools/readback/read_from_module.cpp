/*
 * Reads a whole patch from the module while a modal dialog shows the progress. The dialog posts
 * itself a message that starts readWholePatch; this sends one request per block, and listen
 * collects the answers in the shared ModuleReadState, which readBlock polls. The loop handles
 * window messages between polls, so Cancel works although the read runs inside the dialog
 * procedure. Only a complete image is handed to the caller, so a read that stops midway leaves the
 * current patch as it was.
 */
#include "midi/tools/readback/read_from_module.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/data_request.h"
#include "midi/binding/midi_input.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midi_transmission.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/paced_wait.h"
#include "midi/tools/readback/module_patch.h"
#include "midi/tools/readback/module_read_state.h"
#include "platform/clock.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/messages.h"

#include <chrono>
#include <thread>
#include <utility>

namespace midi {
namespace {

// Posted by the dialog to itself, so that the read runs once the dialog is up.
constexpr UINT kStartReading = WM_USER + 1;

// Results for EndDialog. DialogBox returns 0 or -1 when it fails, so neither value can be mistaken
// for a complete read.
constexpr int kReadOk = 1;
constexpr int kReadStopped = 2;

// Installed as the reader during a read. It only records what came, and readBlock draws the
// conclusions; answers of other kinds are ignored.
void listen(std::span<const std::uint8_t> message) {
    const gs::DataSetAnswer answer =
        gs::readDataSet(message, frame::patchState().patchStore.deviceId);
    if (answer.kind == gs::AnswerKind::BadChecksum) {
        moduleReadState().badChecksum = true;
    } else if (answer.kind == gs::AnswerKind::DataSet) {
        moduleReadState().progress.take(answer, moduleReadState().image);
    }
}

void showBlock(HWND dialog, std::size_t index) {
    const auto& blocks = gs::patchReadBlocks();
    SetDlgItemText(dialog, kReadBlockLabelId, gs::describeBlock(blocks[index]).c_str());
    // Blocks count from 0 inside and from 1 on screen: index 0 shows as "Block 1".
    const std::string count =
        "Block " + std::to_string(index + 1) + " of " + std::to_string(blocks.size());
    SetDlgItemText(dialog, kReadCountLabelId, count.c_str());
}

// Lets the dialog's Cancel and the library's notices through while a block is awaited.
void dispatchWaiting() {
    MSG message{};
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        // PeekMessage has taken WM_QUIT off the queue, so it is posted again for the program's
        // main loop, and the read stops as if cancelled.
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            moduleReadState().cancelled = true;
            return;
        }
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

// False when the block did not come whole; moduleReadState().failure says why.
bool readBlock(std::size_t index) {
    const gs::ReadBlock& block = gs::patchReadBlocks()[index];
    moduleReadState().block = index;
    // Progress starts anew for each block, while the image is kept, as it gathers the data of all
    // blocks.
    moduleReadState().progress = gs::BlockProgress(block);
    moduleReadState().badChecksum = false;
    const auto request =
        gs::buildDataRequest(frame::patchState().patchStore.deviceId, block.address, block.size);
    // The send error is reported here and failure stays empty, so readModule shows no second box.
    if (!sendSysExMessage(request)) {
        reportMidiError();
        return false;
    }
    // The next request waits out the module timing's pause, as any other message would.
    const auto pauseEnd =
        std::chrono::steady_clock::now() +
        (midiLib.sysExAppliesAtOnce() == FALSE ? messagePause() : std::chrono::milliseconds(0));
    // The unsigned difference survives the wrap: asked at 4294967000 and looked at again at 704,
    // it is 296 + 704 = 1000, which is not yet over the limit.
    const DWORD asked = GetTickCount();
    for (;;) {
        // Input is taken before the time is checked, so an answer that is already waiting still
        // counts after a slow pass.
        takeReceivedMessages();
        if (moduleReadState().badChecksum) {
            moduleReadState().failure = "The module's answer for " + gs::describeBlock(block) +
                                        " has a wrong checksum. The patch is unchanged.";
            return false;
        }
        if (moduleReadState().progress.complete()) {
            // The pause was measured from the sending of the request, so time spent on the answer
            // counts towards it.
            waitUntil(pauseEnd);
            return true;
        }
        dispatchWaiting();
        if (moduleReadState().cancelled) {
            return false;
        }
        // The difference stays right when the tick count wraps.
        if (GetTickCount() - asked > kBlockAnswerTime) {
            moduleReadState().failure = "The module did not answer the request for " +
                                        gs::describeBlock(block) +
                                        " within a second. The patch is unchanged.";
            return false;
        }
        // Yields the processor between polls.
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

int readWholePatch(HWND dialog) {
    // Whatever came in before the first request answers none of them.
    takeReceivedMessages();
    midiState().reader = listen;
    bool whole = true;
    // Stops at the first block that fails; later blocks are not requested.
    for (std::size_t i = 0; whole && i < gs::patchReadBlocks().size(); ++i) {
        showBlock(dialog, i);
        whole = readBlock(i);
    }
    // Detached on success and on failure alike, so that later input no longer changes the record.
    midiState().reader = nullptr;
    return whole ? kReadOk : kReadStopped;
}

} // namespace

bool readModule(gs::ModuleImage& image) {
    if (!openMidiPorts()) {
        return false;
    }
    // Clears the image, failure text and cancel flag of an earlier read. It must come before
    // DialogBox, which fills the record.
    moduleReadState() = {};
    const int result = DialogBox(frame::frameState().hInstApp, "ReadFromModule",
                                 frame::frameState().hwndMain, FPREADFROMMODULE);
    // DialogBox returns only when the read has ended, so the ports can be closed here, before any
    // message box waits for the user.
    closeMidiPorts();
    if (result == kReadOk) {
        // The caller's image is touched only on success.
        image = std::move(moduleReadState().image);
        return true;
    }
    if (!moduleReadState().failure.empty()) {
        MessageBox(nullptr, moduleReadState().failure.c_str(), "Zandor!",
                   MB_ICONHAND | MB_OK | MB_TASKMODAL);
    }
    return false;
}

LRESULT readFromModuleCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (midiState().midiEnabled == 0) {
        return 1;
    }
    gs::ModuleImage image;
    if (readModule(image)) {
        takeModulePatch(image);
    }
    if (frame::frameState().hwndPage != nullptr) {
        SetFocus(frame::frameState().hwndPage);
    }
    return 1;
}

extern "C" BOOL FPREADFROMMODULE(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        moduleReadState().dialog = dialog;
        frame::placeWindow(dialog, frame::Placement::ScreenCentre);
        frame::disablePage();
        ShowWindow(dialog, SW_SHOW);
        PostMessage(dialog, kStartReading, 0, 0);
        return TRUE;
    case kStartReading: {
        const int result = readWholePatch(dialog);
        // The page is enabled again before the dialog goes, whatever the result.
        frame::enablePage();
        moduleReadState().dialog = nullptr;
        EndDialog(dialog, result);
        return TRUE;
    }
    case WM_COMMAND:
        if (wParam == IDCANCEL) {
            // Only sets the flag. This arrives through dispatchWaiting while readWholePatch is
            // still running; readBlock sees the flag next and lets the read unwind to EndDialog.
            moduleReadState().cancelled = true;
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace midi
