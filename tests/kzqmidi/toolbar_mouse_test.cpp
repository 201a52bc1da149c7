/*
 * Drives pressMouse, moveMouse and releaseMouse directly on the fixture's state and reads the
 * outcome two ways: from what the recording window noted (commands sent, areas invalidated,
 * capture) and from state queries sent as toolbar messages. A press on an enabled button marks it
 * pressed and takes the capture; the release clears both, and a command follows only if the
 * pointer is still over that button. Clicks aim at fixed x positions, so they depend on the button
 * row added at the start of the test. Where a test clears the window first, its checks count only
 * what the mouse calls did.
 */
#include "toolbar/geometry.h"
#include "toolbar/mouse.h"
#include "toolbar_fixture.h"

namespace {

using kzqmidi::moveMouse;
using kzqmidi::pressMouse;
using kzqmidi::releaseMouse;

// Inside Rewind (x 120 to 143) and Play/Pause (97 to 120), and off every button.
constexpr int rewindX = 130;
constexpr int playX = 105;
constexpr int thruX = 160;
// Adding 100 gives 480, which is off the whole row, since the last button ends before 440.
constexpr int aboutX = 380;
// Within the rows 2 to 23 that hit a button.
constexpr int rowY = 10;

// A button owns its left edge but not its right one: with a width of 23, the first covers x 8 to
// 30 and 31 already hits the second. Separators never hit yet still take an index, which is why x
// 97 gives 4 and not 3.
TEST_F(ToolBarTest, HitTestFollowsTheSharedBorders) {
    addButtons(editorButtons());
    struct Case {
        int x, y;
        int hit; // index, or -1
    };
    for (const Case& c : std::vector<Case>{{7, 10, -1},
                                           {8, 10, 0},
                                           {30, 10, 0},
                                           {31, 10, 1},
                                           {76, 10, 2},
                                           {77, 10, -1},
                                           {96, 10, -1},
                                           {97, 10, 4},
                                           {145, 10, -1},
                                           {300, 10, -1},
                                           {8, 1, -1},
                                           {8, 2, 0},
                                           {8, 23, 0},
                                           {8, 24, -1},
                                           {439, 10, 11},
                                           {440, 10, -1}}) {
        const auto hit = kzqmidi::hitTest(state, c.x, c.y);
        EXPECT_EQ(hit ? static_cast<int>(*hit) : -1, c.hit) << c.x << "," << c.y;
    }
}

TEST_F(ToolBarTest, AClickSendsBothNotificationsThenTheCommand) {
    addButtons(editorButtons());
    // Drops whatever adding the buttons recorded, so the count of one update below belongs to the
    // press alone.
    window.clear();
    pressMouse(state, window, rewindX, rowY);
    EXPECT_TRUE(window.captured);
    // The answer is the state bit itself, not 1, so it is compared with BUTTON_PRESSED.
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1278), BUTTON_PRESSED);
    EXPECT_EQ(window.updates, 1) << "the press is painted at once";
    releaseMouse(state, window, rewindX, rowY);
    EXPECT_FALSE(window.captured);
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1278), 0);
    EXPECT_EQ(window.sent, (std::vector<SentCommand>{pressNotification(1278),
                                                     releaseNotification(1278), commandOf(1278)}));
}

TEST_F(ToolBarTest, ADisabledButtonNotifiesButNeverChangesOrCommands) {
    addButtons(editorButtons());
    // A zero lParam disables the button. The clear comes afterwards so that a repaint caused by
    // disabling cannot upset the check that nothing was invalidated.
    send(TOOLBAR_ENABLEBUTTON, 1278, 0);
    window.clear();
    pressMouse(state, window, rewindX, rowY);
    // Here x is 10 too, which is inside the first button, so the pointer leaves Rewind and the
    // next move brings it back.
    moveMouse(state, window, rowY, rowY);
    moveMouse(state, window, rewindX, rowY);
    releaseMouse(state, window, rewindX, rowY);
    EXPECT_EQ(window.sent,
              (std::vector<SentCommand>{pressNotification(1278), releaseNotification(1278)}));
    EXPECT_TRUE(window.invalidated.empty());
    // Zero means that the enabled bit is gone and that no pressed bit was left behind.
    EXPECT_EQ(send(TOOLBAR_GETSTATE, 1278), 0);
    EXPECT_FALSE(window.captured);
}

TEST_F(ToolBarTest, PressLeaveReturnRelease) {
    addButtons(editorButtons());
    pressMouse(state, window, rewindX, rowY);
    // x becomes 170, past Rewind's last column at 143, while the button is still held.
    moveMouse(state, window, rewindX + 40, rowY);
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1278), 0) << "pops up when the pointer leaves";
    // Returning to 132 rather than 130 shows that what counts is the button under the pointer, not
    // the exact point of the press.
    moveMouse(state, window, rewindX + 2, rowY);
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1278), BUTTON_PRESSED) << "down again on return";
    releaseMouse(state, window, rewindX + 2, rowY);
    EXPECT_EQ(window.sent.back(), commandOf(1278));
}

TEST_F(ToolBarTest, ReleasingAwayFromTheButtonSendsNoCommand) {
    addButtons(editorButtons());
    pressMouse(state, window, rewindX, rowY);
    moveMouse(state, window, playX, rowY);
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1277), 0) << "another button does not go down";
    releaseMouse(state, window, playX, rowY);
    EXPECT_EQ(window.sent,
              (std::vector<SentCommand>{pressNotification(1278), releaseNotification(1278)}));
    // Equality with the enabled bit alone proves that the pressed bit was cleared as well.
    EXPECT_EQ(send(TOOLBAR_GETSTATE, 1278), enabled);
}

// With no move in between, nothing has popped the button up yet, so the release itself must clear
// the pressed bit. The release notification being last shows that no command followed it.
TEST_F(ToolBarTest, ReleasingAwayWithoutAMoveFirstStillPopsTheButtonUp) {
    addButtons(editorButtons());
    pressMouse(state, window, rewindX, rowY);
    releaseMouse(state, window, aboutX + 100, rowY);
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1278), 0);
    EXPECT_EQ(window.sent.back(), releaseNotification(1278));
}

TEST_F(ToolBarTest, ACheckButtonFlipsBeforeItsCommandArrives) {
    addButtons(editorButtons());
    std::vector<LRESULT> seenByParent;
    window.onCommand = [&](WPARAM wParam, LPARAM) {
        // Notifications carry another wParam: if they matched too, three clicks would record more
        // than three values.
        if (wParam == 1279)
            seenByParent.push_back(send(TOOLBAR_ISCHECKED, 1279));
    };
    for (int click = 0; click < 3; ++click) {
        pressMouse(state, window, thruX, rowY);
        releaseMouse(state, window, thruX, rowY);
    }
    // The query runs inside the command handler, so each value is the state the parent sees at
    // that moment. Starting unchecked, three clicks give checked, unchecked, checked; a flip made
    // after the command would give the reverse.
    EXPECT_EQ(seenByParent, (std::vector<LRESULT>{BUTTON_CHECKED, 0, BUTTON_CHECKED}));
}

TEST_F(ToolBarTest, InAGroupTheCheckedButtonIgnoresClicks) {
    const std::uint8_t group = STYLE_CHECK | STYLE_GROUP;
    // With 23 pixels per button from x 8, the first covers 8 to 30 and the second 31 to 53, so 12
    // and 40 fall inside them.
    addButtons({{1, 10, enabled | BUTTON_CHECKED, group}, {2, 11, enabled, group}});
    const int first = 12;
    const int second = 40;
    pressMouse(state, window, second, rowY);
    releaseMouse(state, window, second, rowY);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 11), BUTTON_CHECKED);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 10), 0);
    EXPECT_EQ(window.sent.back(), commandOf(11));
    window.clear();
    // The second button is now the checked one. Clicking it again sends both notifications but no
    // command, and it stays checked, so the group is not left without a checked button.
    pressMouse(state, window, second, rowY);
    releaseMouse(state, window, second, rowY);
    EXPECT_EQ(window.sent,
              (std::vector<SentCommand>{pressNotification(11), releaseNotification(11)}));
    EXPECT_EQ(send(TOOLBAR_GETSTATE, 11), enabled | BUTTON_CHECKED);
    EXPECT_FALSE(state.pressedButton);
    pressMouse(state, window, first, rowY);
    releaseMouse(state, window, first, rowY);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 10), BUTTON_CHECKED);
    EXPECT_EQ(send(TOOLBAR_ISCHECKED, 11), 0);
}

TEST_F(ToolBarTest, ADoubleClickSendsOneCommand) {
    addButtons(editorButtons());
    // The second press of a double click arrives as a double-click message, which the
    // toolbar leaves alone; only its release reaches the toolbar.
    pressMouse(state, window, rewindX, rowY);
    releaseMouse(state, window, rewindX, rowY);
    // No button is pressed any more, so this release must add nothing: the record stays at press,
    // release and command.
    releaseMouse(state, window, rewindX, rowY);
    int commands = 0;
    for (const SentCommand& sent : window.sent)
        commands += sent == commandOf(1278);
    EXPECT_EQ(commands, 1);
    EXPECT_EQ(window.sent.size(), 3u);
}

TEST_F(ToolBarTest, PressingBetweenButtonsOrOnASeparatorDoesNothing) {
    addButtons(editorButtons());
    window.clear();
    // 2 lies left of the first button, and the other three lie on the separators between buttons.
    for (int x : {2, 80, 145, 300}) {
        pressMouse(state, window, x, rowY);
        releaseMouse(state, window, x, rowY);
    }
    EXPECT_TRUE(window.sent.empty());
    EXPECT_FALSE(window.captured);
    EXPECT_TRUE(window.invalidated.empty());
}

TEST_F(ToolBarTest, DeletingThePressedButtonGivesTheMouseBack) {
    addButtons(editorButtons());
    pressMouse(state, window, rewindX, rowY);
    // Without this check the later test for a released capture would also pass if the capture had
    // never been taken.
    ASSERT_TRUE(window.captured);
    // The wParam is a position in the row, not a command id; 5 is Rewind, counting the separator
    // at 3.
    send(TOOLBAR_DELETEBUTTON, 5);
    EXPECT_FALSE(window.captured);
    window.clear();
    releaseMouse(state, window, rewindX, rowY);
    EXPECT_TRUE(window.sent.empty());
}

TEST_F(ToolBarTest, InsertingBeforeThePressedButtonKeepsItPressed) {
    addButtons(editorButtons());
    pressMouse(state, window, rewindX, rowY);
    const ToolButton first{0, 99, enabled, 0};
    // Inserting at position 0 moves Rewind from index 5 to 6 and 23 pixels to the right, so the
    // release is at 153. If the remembered index stayed at 5, it would now mean Play/Pause and
    // Rewind's command would not be sent.
    send(TOOLBAR_INSERTBUTTON, 0, reinterpret_cast<LPARAM>(&first));
    releaseMouse(state, window, rewindX + 23, rowY);
    EXPECT_EQ(window.sent.back(), commandOf(1278));
}

} // namespace
