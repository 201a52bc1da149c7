/*
 * Compares what the module holds with the current patch and lists the entries that differ.
 * verifyModule reads the module, stores its contents and the differing keys in VerifyState, and
 * fills the window from there. sendDifferences sends the patch's values for those entries, then
 * verifies again, so the list shows what the module really took. The record lives as long as the
 * window and is reset when that is destroyed.
 */
#include "midi/tools/readback/verify_module.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/patch_difference.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/tools/readback/read_from_module.h"
#include "midi/tools/readback/verify_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/window.h"

namespace midi {
namespace {

// "Part 3 Reverb Send: module 40, patch 80".
std::string differenceLine(const gs::PatchStore& module, const gs::PatchStore& patch,
                           gs::EntryKey key) {
    // The name is taken once, from the module's side; the same key gives the patch's value.
    const gs::EntryWords held = gs::describeEntry(module, key);
    return held.name + ": module " + held.value + ", patch " + gs::describeEntry(patch, key).value;
}

void showDifferences() {
    const VerifyState& verify = verifyState();
    HWND list = GetDlgItem(verify.window, kVerifyListId);
    // The list is rebuilt from nothing, since the same window serves repeated checks.
    SendMessage(list, LB_RESETCONTENT, 0, 0);
    for (const gs::EntryKey& key : verify.differences) {
        const std::string line = differenceLine(verify.module, frame::patchState().patchStore, key);
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(line.c_str()));
    }
    if (verify.differences.empty()) {
        SendMessage(list, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(kModuleHoldsPatch));
    }
    // With nothing to send the button is disabled.
    EnableWindow(GetDlgItem(verify.window, kSendDifferencesId), !verify.differences.empty());
}

// False when the module could not be read; the reason has been shown.
bool verifyModule(bool openWhenSame) {
    gs::ModuleImage image;
    if (!readModule(image)) {
        return false;
    }
    VerifyState& verify = verifyState();
    // Starts from a copy of the current patch and lays the image over it. Whatever the image does
    // not set stays equal to the patch and cannot show up as a difference.
    verify.module = frame::patchState().patchStore;
    gs::applyModuleImage(verify.module, image);
    verify.differences = gs::differingEntries(verify.module, frame::patchState().patchStore);
    // An open window is refreshed in place, even when nothing differs any more. Without one, an
    // equal module opens a window only if the caller asked for it.
    if (verify.window == nullptr) {
        if (verify.differences.empty() && !openWhenSame) {
            return true;
        }
        verify.window = CreateDialog(frame::frameState().hInstApp, "VerifyModule",
                                     frame::frameState().hwndMain, FPVERIFYMODULE);
    }
    showDifferences();
    return true;
}

// The windows stay disabled while the messages go out, so that no other send or read
// starts inside the pauses, where window messages are handled.
void sendDifferences() {
    if (!openMidiPorts()) {
        return;
    }
    VerifyState& verify = verifyState();
    EnableWindow(frame::frameState().hwndMain, FALSE);
    EnableWindow(verify.window, FALSE);
    gs::Transmission& transmission = *frame::patchState().patchMidi;
    transmission.runBegins(nullptr);
    gs::sendDifferences(verify.module, frame::patchState().patchStore, transmission, true);
    transmission.runEnds();
    // Must come before the new verification, because readModule opens and closes the ports itself.
    closeMidiPorts();
    EnableWindow(frame::frameState().hwndMain, TRUE);
    // The window may have been destroyed during the pauses. WM_DESTROY resets the record that
    // verify refers to, so the handle is then null.
    if (verify.window != nullptr) {
        EnableWindow(verify.window, TRUE);
    }
    // Passing true shows the result even when everything now agrees.
    verifyModule(true);
}

} // namespace

LRESULT verifyModuleCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (midiState().midiEnabled != 0) {
        verifyModule(true);
    }
    return 1;
}

// Runs only when the setting is on and MIDI is enabled. It stays quiet if the module took the
// patch as sent: with no window open, one appears only for differences.
void verifyAfterWholePatchSend() {
    if (frame::frameState().verifyAfterSend && midiState().midiEnabled != 0) {
        verifyModule(false);
    }
}

void closeVerifyWindow() {
    if (verifyState().window != nullptr) {
        DestroyWindow(verifyState().window);
    }
}

extern "C" BOOL FPVERIFYMODULE(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        frame::placeWindow(dialog, frame::Placement::ScreenCentre);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    case WM_COMMAND:
        if (wParam == kSendDifferencesId) {
            sendDifferences();
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // Frees the stored module contents and the keys, and the null handle makes the next check
        // create a new window.
        verifyState() = {};
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace midi
