/*
 * Translates SETUP's icons, buttons and answers to and from the constants of MessageBox by way of
 * small tables. setupMessageBox formats the numbered text, lets boxType build the style bits, and
 * looks up the pressed button to find its Answer.
 */
#include "setup/message_boxes.h"

#include "platform/message_box.h"
#include "setup/setup_messages.h"

#include <array>

namespace setup {
namespace {

struct IconRow {
    MessageIcon icon;
    UINT type;
};
constexpr std::array<IconRow, 2> iconTypes = {{
    {MessageIcon::Information, MB_ICONINFORMATION},
    {MessageIcon::Question, MB_ICONQUESTION},
}};

struct ButtonsRow {
    MessageButtons buttons;
    UINT type;
};
constexpr std::array<ButtonsRow, 3> buttonTypes = {{
    {MessageButtons::Ok, MB_OK},
    {MessageButtons::YesNo, MB_YESNO},
    {MessageButtons::RetryCancel, MB_RETRYCANCEL},
}};

struct AnswerRow {
    int id;
    Answer answer;
};
constexpr std::array<AnswerRow, 5> answers = {{
    {IDOK, Answer::Ok},
    {IDYES, Answer::Yes},
    {IDNO, Answer::No},
    {IDRETRY, Answer::Retry},
    {IDCANCEL, Answer::Cancel},
}};

// Adds the matching row of each table to MB_TASKMODAL, so Question with YesNo gives MB_TASKMODAL |
// MB_ICONQUESTION | MB_YESNO. A value without a row adds nothing.
UINT boxType(MessageStyle style) {
    UINT type = MB_TASKMODAL;
    for (const IconRow& row : iconTypes) {
        if (row.icon == style.icon) {
            type |= row.type;
        }
    }
    for (const ButtonsRow& row : buttonTypes) {
        if (row.buttons == style.buttons) {
            type |= row.type;
        }
    }
    return type;
}

} // namespace

Answer setupMessageBox(int number, MessageStyle style, std::span<const std::string> arguments) {
    const std::string text = formatSetupMessage(number, arguments);
    const std::string caption(setupCaption);
    const int pressed = MessageBox(nullptr, text.c_str(), caption.c_str(), boxType(style));
    for (const AnswerRow& row : answers) {
        if (row.id == pressed) {
            return row.answer;
        }
    }
    // MessageBox returns 0 when it cannot show the box. No row has that id, so the failure counts
    // as Cancel and not as consent.
    return Answer::Cancel;
}

void debugTextBox(const std::string& text) {
    MessageBox(nullptr, text.c_str(), "Debug", MB_ICONINFORMATION | MB_TASKMODAL);
}

} // namespace setup
