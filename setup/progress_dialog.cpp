/*
 * Runs the modeless progress box and connects it to the copy loop. ProgressDialogs passes texts,
 * questions and meter steps to the screen and handles waiting messages between attempts. A
 * confirmed cancel has no variable of its own: askCancel disables the Cancel button and
 * cancelConfirmed reads that, so disabling the button for another reason would stop the copying.
 */
#include "setup/progress_dialog.h"

#include "platform/message_box.h"
#include "setup/install_files.h"
#include "setup/message_boxes.h"
#include "setup/setup_templates.h"
#include "zanmeter/meter.h"

namespace setup {
namespace {

constexpr MessageStyle yesNoQuestion = {MessageIcon::Question, MessageButtons::YesNo};

// Enter, Escape and the Cancel button all ask; a Yes disables Cancel, which the copy loop
// notices before its next file.
void askCancel(HWND progress) {
    if (setupMessageBox(1010, yesNoQuestion, {}) == Answer::Yes) {
        EnableWindow(GetDlgItem(progress, IDCANCEL), FALSE);
    }
}

BOOL progressDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        placeSetupDialog(dialog);
        return TRUE;
    case WM_COMMAND: {
        const int command = LOWORD(static_cast<LPARAM>(wParam));
        if (command == IDOK || command == IDCANCEL) {
            // Once a cancel is confirmed, Enter or Escape must not ask the question again.
            if (IsWindowEnabled(GetDlgItem(dialog, IDCANCEL))) {
                askCancel(dialog);
            }
            return TRUE;
        }
        return FALSE;
    }
    default:
        return FALSE;
    }
}

void setMeter(HWND progress, UINT message, int value) {
    SendDlgItemMessage(progress, IDC_METER, message, static_cast<WPARAM>(value), 0);
}

} // namespace

HWND createProgressDialog(HINSTANCE instance) {
    return CreateDialogIndirectParam(instance, &progressTemplate, nullptr, progressDialogProc, 0);
}

void showProgressDialog(HWND progress) {
    // Clears a cancel confirmed earlier, which would otherwise end the next copy before its first
    // file.
    EnableWindow(GetDlgItem(progress, IDCANCEL), TRUE);
    SetDlgItemText(progress, IDC_STATUS, "");
    SetDlgItemText(progress, IDC_FILEDESCRIPTION, "");
    setMeter(progress, MTR_SETPOSITION, 0);
    setMeter(progress, MTR_SETRANGE, 0);
    ShowWindow(progress, SW_SHOW);
    UpdateWindow(progress);
}

void beginCopying(HWND progress) {
    SetDlgItemText(progress, IDC_STATUS, "Copying files...");
    setMeter(progress, MTR_SETPOSITION, 0);
    // The range is 6, three program files and three libraries, and the last file sets the position
    // to 3 + 2 + 1 = 6.
    setMeter(progress, MTR_SETRANGE, meterSteps);
}

Answer ProgressDialogs::setupMessage(int number, MessageStyle style,
                                     std::span<const std::string> arguments) {
    return setupMessageBox(number, style, arguments);
}

void ProgressDialogs::showDebugText(const std::string& text) {
    debugTextBox(text);
}

// A modeless box has no message loop of its own, so IsDialogMessage has to see the messages for
// Enter, Escape and Tab to work. What it handles must not be dispatched again. PeekMessage does
// not wait, so copying goes on when the queue is empty.
void ProgressDialogs::dispatchPendingMessages() {
    MSG message{};
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (!IsDialogMessage(progress_, &message)) {
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
    }
}

bool ProgressDialogs::cancelConfirmed() {
    return !IsWindowEnabled(GetDlgItem(progress_, IDCANCEL));
}

void ProgressDialogs::showFileDescription(std::string_view description) {
    // The copy supplies the terminating null that a string_view does not promise.
    SetDlgItemText(progress_, IDC_FILEDESCRIPTION, std::string(description).c_str());
}

void ProgressDialogs::setMeterPosition(int stepsDone) {
    setMeter(progress_, MTR_SETPOSITION, stepsDone);
}

} // namespace setup
