// The Help dialog: centred, the open page disabled while it is up, and its texts.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "frame/top/help_dialog.h"
#include "platform/dialogs.h"
#include "platform/system.h"

namespace {

const DialogTemplate kPage = {"Page", 0,      0,       100,     40,      WS_POPUP | WS_CAPTION,
                              8,      "Helv", nullptr, nullptr, nullptr, 0};

TEST_F(EditorTest, HelpIsCentredAndDisablesTheOpenPageUntilOk) {
    frame::frameState().hInstApp = GetModuleHandle(nullptr);
    SetScreenSizeForTesting(1024, 768);
    frame::frameState().hwndPage = CreateDialogIndirectParam(nullptr, &kPage, nullptr, nullptr, 0);
    HWND help = CreateDialog(frame::frameState().hInstApp, "Help", nullptr, frame::FPHELP);
    ASSERT_NE(help, nullptr);
    char caption[64] = {};
    GetWindowText(help, caption, sizeof caption);
    EXPECT_STREQ(caption, "Zandor! Online Help");
    RECT rect{};
    GetWindowRect(help, &rect);
    // Centred with the size it had before it was shown; showing adds the window frame.
    EXPECT_NEAR(rect.left, (1024 - (rect.right - rect.left)) / 2, 4);
    EXPECT_NEAR(rect.top, (768 - (rect.bottom - rect.top)) / 2, 4);
    EXPECT_FALSE(IsWindowEnabled(frame::frameState().hwndPage));
    SendMessage(help, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndPage));
    SetScreenSizeForTesting(0, 0);
    DestroyWindow(help);
    DestroyWindow(frame::frameState().hwndPage);
}

} // namespace
