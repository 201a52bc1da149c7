/*
 * Checks the frame's helpers for message boxes, window placement and page enabling against real
 * windows and the real resource library. Boxes are answered by a responder that records them, so a
 * test calls a helper and then looks at the record or at the window itself. The open page is
 * shared through hwndPage in the global frame state: tests put a small dialog there, the helpers
 * find it there, and TearDown destroys it. Placement tests first fix the screen size, so that the
 * expected positions can be worked out by hand.
 */
#include "../../support/message_texts.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "platform/window.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// The peek takes nothing out of the queue. It is called for its side effect, letting pending
// activation and focus changes happen before the test goes on.
void letWindowSystemRun() {
    MSG message{};
    PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE);
}

// FALSE leaves each message to the dialog manager. As the answer to WM_INITDIALOG it also means
// that no first focus is set, so a test that needs one sets it itself.
BOOL emptyProc(HWND, UINT, WPARAM, LPARAM) {
    return FALSE;
}

const DialogControl kPageControls[] = {
    {ControlKind::Edit, 100, "", 4, 4, 60, 12, WS_TABSTOP, nullptr},
};
// The last value is the number of entries in kPageControls and must follow that array. Position
// and size are in dialog units, so the tests measure the window in pixels instead of using 100 and
// 40.
const DialogTemplate kPage = {
    "Page",          0,       0,       100,           40, WS_POPUP | WS_CAPTION, 8,
    "MS Sans Serif", nullptr, nullptr, kPageControls, 1};

class DialogServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::frameState().hInstApp = GetModuleHandle(nullptr);
        frame::frameState().hResLib = LoadLibrary("KZQMIDI.DLL");
        ASSERT_NE(frame::frameState().hResLib, nullptr) << LastLibraryError();
        SetMessageBoxResponder([this](const MessageBoxRecord& record) {
            boxes.push_back(record);
            return IDOK;
        });
    }
    void TearDown() override {
        SetMessageBoxResponder(nullptr);
        SetScreenSizeForTesting(0, 0);
        // Some tests leave their page open. The handle is cleared too, since it is global and the
        // next test would otherwise find a window that is gone.
        if (frame::frameState().hwndPage) {
            DestroyWindow(frame::frameState().hwndPage);
            frame::frameState().hwndPage = nullptr;
        }
        FreeLibrary(frame::frameState().hResLib);
        frame::frameState().hResLib = nullptr;
    }

    std::vector<MessageBoxRecord> boxes;
};

TEST_F(DialogServicesTest, MessagesComeFromTheLibraryFirstThenTheProgram) {
    frame::showMessage(frame::MessageKind::Error, 1048);
    frame::showMessage(frame::MessageKind::Information, 2022);
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, test_support::messageText(1048));
    EXPECT_EQ(boxes[0].caption, "Zandor!");
    // The box has no owner that would be disabled while it is open, which is why the type carries
    // MB_TASKMODAL: it blocks the task's top-level windows instead.
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].type, MB_ICONHAND | MB_OK | MB_TASKMODAL);
    EXPECT_EQ(boxes[1].text, "MIDIEX File saved with file extension .SYX");
    EXPECT_EQ(boxes[1].type, MB_ICONASTERISK | MB_OK | MB_TASKMODAL);
}

TEST_F(DialogServicesTest, InstrumentNamesAreProgramStrings) {
    char text[64] = {};
    // Loaded from the program's own instance, not from hResLib, so these names must stay among the
    // program's resources.
    EXPECT_GT(LoadString(frame::frameState().hInstApp, 4132, text, sizeof text), 0);
    EXPECT_STREQ(text, "001-125  Telephone  2");
    EXPECT_GT(LoadString(frame::frameState().hInstApp, 4509, text, sizeof text), 0);
    EXPECT_STREQ(text, "000-128  CM-64/32L Set");
}

TEST_F(DialogServicesTest, FocusGoesBackToTheOpenPageAfterABox) {
    frame::frameState().hwndPage =
        CreateDialogIndirectParam(frame::frameState().hInstApp, &kPage, nullptr, emptyProc, 0);
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    ShowWindow(frame::frameState().hwndPage, SW_SHOW);
    // The page has to be shown and active before its edit control can take the focus, hence this
    // order and the pause for the window system before SetFocus.
    SetActiveWindow(frame::frameState().hwndPage);
    letWindowSystemRun();
    SetFocus(GetDlgItem(frame::frameState().hwndPage, 100));
    frame::showMessage(frame::MessageKind::Error, 2028);
    letWindowSystemRun();
    EXPECT_EQ(GetFocus(), GetDlgItem(frame::frameState().hwndPage, 100))
        << "the page's own focus control";
}

TEST_F(DialogServicesTest, ModalDialogsAreCentredAndPagesSitBelowTheMainWindow) {
    SetScreenSizeForTesting(640, 480);
    frame::frameState().hwndPage =
        CreateDialogIndirectParam(frame::frameState().hInstApp, &kPage, nullptr, emptyProc, 0);
    ASSERT_NE(frame::frameState().hwndPage, nullptr);
    RECT rect{};
    GetWindowRect(frame::frameState().hwndPage, &rect);
    const int width = rect.right - rect.left;
    const int height = rect.bottom - rect.top;
    frame::placeWindow(frame::frameState().hwndPage, frame::Placement::ScreenCentre);
    GetWindowRect(frame::frameState().hwndPage, &rect);
    EXPECT_EQ(rect.left, (640 - width) / 2);
    EXPECT_EQ(rect.top, (480 - height) / 2);
    EXPECT_EQ(rect.right - rect.left, width) << "the window keeps its size";

    // There is no main window in this test; the helper goes by this stored edge alone, so any
    // number that differs from the centred position will do.
    frame::frameState().mainWindowBottom = 77;
    frame::placeWindow(frame::frameState().hwndPage, frame::Placement::BelowMainWindow);
    GetWindowRect(frame::frameState().hwndPage, &rect);
    EXPECT_EQ(rect.left, 0);
    EXPECT_EQ(rect.top, 77);
}

TEST_F(DialogServicesTest, TwoHundredPixelDialogOnA640PixelScreenSitsAt220) {
    SetScreenSizeForTesting(640, 480);
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = DefWindowProc;
    windowClass.lpszClassName = "PlacedWindow";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("PlacedWindow", "", WS_POPUP, 5, 5, 200, 101, nullptr, nullptr,
                               frame::frameState().hInstApp, nullptr);
    ASSERT_NE(window, nullptr);
    frame::placeWindow(window, frame::Placement::ScreenCentre);
    RECT rect{};
    GetWindowRect(window, &rect);
    EXPECT_EQ(rect.left, 220);
    // The height of 101 is odd on purpose for this check: (480 - 101) / 2 is 189.5 and gives 189,
    // while across (640 - 200) / 2 is exactly 220.
    EXPECT_EQ(rect.top, 189) << "halving rounds towards zero";
    EXPECT_EQ(rect.right - rect.left, 200);
    // This window is not in hwndPage, so TearDown would not destroy it.
    DestroyWindow(window);
}

TEST_F(DialogServicesTest, PageIsDisabledAndEnabledAroundModalWork) {
    frame::disablePage(); // no page: nothing to do
    frame::frameState().hwndPage =
        CreateDialogIndirectParam(frame::frameState().hInstApp, &kPage, nullptr, emptyProc, 0);
    // The first call ran with no page and had only to return; this one has a page to act on.
    frame::disablePage();
    EXPECT_FALSE(IsWindowEnabled(frame::frameState().hwndPage));
    frame::enablePage();
    EXPECT_TRUE(IsWindowEnabled(frame::frameState().hwndPage));
}

TEST(SameText, ComparesNonEmptyTextsCaseSensitively) {
    // Two empty texts do not count as the same, so a port without a name never matches another
    // without one.
    EXPECT_FALSE(frame::sameText("", ""));
    EXPECT_FALSE(frame::sameText("Port 1", "port 1"));
    EXPECT_FALSE(frame::sameText("Port 1", "Port 12"));
    EXPECT_TRUE(frame::sameText("Port 1", "Port 1"));
}

} // namespace
