// readSignedNumber on a real edit field.
#include "frame/base/input_checks.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/testing.h"

#include <gtest/gtest.h>
#include <optional>
#include <string>

namespace {

// Puts texts into the one edit field of a real dialog and checks three things for each: what
// readSignedNumber returns, the number it stores, and the box it shows. The boxes go to a
// responder that records them, so nothing waits for a user.
const DialogControl kControls[] = {
    {ControlKind::Edit, 100, "", 4, 4, 60, 12, WS_BORDER | WS_TABSTOP, nullptr},
};
const DialogTemplate kDialog = {
    "Starting Part", 0,       0,       100,       30, WS_POPUP | WS_CAPTION, 8,
    "MS Sans Serif", nullptr, nullptr, kControls, 1};

TEST(ReadSignedNumber, ReadsSignAndFiveCharactersOrSaysWhatIsWrong) {
    struct Case {
        const char* typed;
        std::optional<std::int32_t> number;
        const char* box;
    };
    // The sign counts among the five characters: "-1234" is read whole, while "123456" is cut to
    // 12345. A sign alone reads as 0.
    const Case cases[] = {
        {"-12", -12, nullptr},
        {"16", 16, nullptr},
        {"-", 0, nullptr},
        {"123456", 12345, nullptr},
        {"-1234", -1234, nullptr},
        {"", std::nullopt, "Starting Part not entered"},
        {"1a", std::nullopt, "Non-numeric Starting Part entered"},
        {"--1", std::nullopt, "Non-numeric Starting Part entered"},
        {" 1", std::nullopt, "Non-numeric Starting Part entered"},
    };
    HWND dialog = CreateDialogIndirectParam(nullptr, &kDialog, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    std::vector<MessageBoxRecord> boxes;
    SetMessageBoxResponder([&boxes](const MessageBoxRecord& record) {
        boxes.push_back(record);
        return IDOK;
    });
    for (const Case& c : cases) {
        boxes.clear();
        SetDlgItemText(dialog, 100, c.typed);
        // No row expects 999, so finding it afterwards proves that a refused text left the
        // caller's number alone.
        std::int32_t result = 999;
        const bool read = frame::readSignedNumber(dialog, 100, "Starting Part", result);
        EXPECT_EQ(read, c.number.has_value()) << c.typed;
        EXPECT_EQ(result, c.number.value_or(999)) << c.typed;
        if (c.box == nullptr) {
            EXPECT_TRUE(boxes.empty()) << c.typed;
        } else {
            ASSERT_EQ(boxes.size(), 1u) << c.typed;
            EXPECT_EQ(boxes[0].text, c.box);
            EXPECT_EQ(boxes[0].caption, "Zandor!");
            EXPECT_EQ(boxes[0].type, MB_ICONEXCLAMATION | MB_OK | MB_TASKMODAL);
        }
    }
    // The responder holds a reference to the local list of boxes, so it must be removed before the
    // test returns.
    SetMessageBoxResponder(nullptr);
    DestroyWindow(dialog);
}

} // namespace
