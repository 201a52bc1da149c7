// Dialog 4: the progress of the copy, with its meter and Cancel button, and the installer's
// user interface on the platform around it.
#pragma once

#include "platform/types.h"
#include "setup/setup_dialogs.h"

namespace setup {

// Dialog 4, not yet visible; null when it cannot be made (the class "meter" is missing).
HWND createProgressDialog(HINSTANCE instance);

// Shows dialog 4 afresh: Cancel enabled, texts 103 and 104 empty, the meter at 0 of 0.
void showProgressDialog(HWND progress);

// Copying begins: text 103 reads "Copying files...", the meter 0 of every file.
void beginCopying(HWND progress);

// Message boxes, and the progress dialog's texts, meter and Cancel button.
class ProgressDialogs final : public SetupDialogs {
public:
    explicit ProgressDialogs(HWND progress) : progress_(progress) {}

    Answer setupMessage(int number, MessageStyle style,
                        std::span<const std::string> arguments) override;
    void showDebugText(const std::string& text) override;
    void dispatchPendingMessages() override;
    bool cancelConfirmed() override;
    void showFileDescription(std::string_view description) override;
    void setMeterPosition(int stepsDone) override;

private:
    HWND progress_;
};

} // namespace setup
