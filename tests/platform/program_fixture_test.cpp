/*
 * Tries out the program fixture itself: its folders, its message loop and its prepared answers to
 * message boxes. The window procedure opens a box while it handles a posted message, pumpUntil()
 * runs the loop until the answer has arrived, and the fixture takes that answer from boxAnswers
 * and records the box in boxes.
 */
#include "platform/message_box.h"
#include "platform/profile.h"
#include "platform/window.h"
#include "program_fixture.h"

#include <filesystem>

namespace {

class FixtureTest : public ProgramFixture {};

// Zero means no answer yet; the button ids are not zero.
int answered = 0;

LRESULT askingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_USER + 1)
        answered = MessageBox(nullptr, "Save first?", "Program", MB_YESNOCANCEL);
    return DefWindowProc(window, message, wParam, lParam);
}

TEST_F(FixtureTest, StartsInFreshFoldersAndAnswersBoxesFromTheQueue) {
    char folder[256];
    GetWindowsDirectory(folder, sizeof folder);
    EXPECT_EQ(std::string(folder), windowsDirectory());
    ASSERT_TRUE(WritePrivateProfileString("S", "K", "V", "TEST.INI"));
    EXPECT_TRUE(std::filesystem::exists(windowsDirectory() + "/TEST.INI"));

    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = askingProc;
    windowClass.lpszClassName = "AskingWindow";
    RegisterClass(&windowClass);
    HWND window = CreateWindow("AskingWindow", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                               nullptr, nullptr);
    boxAnswers = {IDCANCEL};
    answered = 0;
    PostMessage(window, WM_USER + 1, 0, 0);
    EXPECT_TRUE(pumpUntil([] { return answered != 0; }));
    EXPECT_EQ(answered, IDCANCEL);
    PostMessage(window, WM_USER + 1, 0, 0);
    // Resetting after the post is soon enough, as the message is only handled once pumpUntil()
    // runs.
    answered = 0;
    EXPECT_TRUE(pumpUntil([] { return answered != 0; }));
    EXPECT_EQ(answered, IDYES) << "an empty queue gives the first button";
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, "Save first?");
    DestroyWindow(window);
    UnregisterClass("AskingWindow", nullptr);
}

} // namespace
