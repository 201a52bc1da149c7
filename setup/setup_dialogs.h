// What the installer's core asks of its user interface: message boxes, the progress dialog's
// texts, meter and Cancel button, and the message pump between file operations.
#pragma once

#include <span>
#include <string>
#include <string_view>

namespace setup {

enum class MessageIcon { Information, Question };
enum class MessageButtons { Ok, YesNo, RetryCancel };
enum class Answer { Ok, Yes, No, Retry, Cancel };

struct MessageStyle {
    MessageIcon icon;
    MessageButtons buttons;
};

inline constexpr MessageStyle informationBox = {MessageIcon::Information, MessageButtons::Ok};
inline constexpr MessageStyle retryCancelBox = {MessageIcon::Question, MessageButtons::RetryCancel};

class SetupDialogs {
public:
    virtual ~SetupDialogs() = default;
    // A task-modal box with formatSetupMessage(number, arguments), captioned "SETUP Zandor!".
    virtual Answer setupMessage(int number, MessageStyle style,
                                std::span<const std::string> arguments) = 0;
    // The diagnostic box captioned "Debug" (information icon).
    virtual void showDebugText(const std::string& text) = 0;
    // Dispatches every pending window message, so that the progress dialog repaints and
    // its Cancel button works.
    virtual void dispatchPendingMessages() = 0;
    // True once the user has confirmed a cancel (the progress dialog's Cancel is disabled).
    virtual bool cancelConfirmed() = 0;
    // Text 104 of the progress dialog.
    virtual void showFileDescription(std::string_view description) = 0;
    // The meter's position (WM_USER + 2).
    virtual void setMeterPosition(int stepsDone) = 0;
};

} // namespace setup
