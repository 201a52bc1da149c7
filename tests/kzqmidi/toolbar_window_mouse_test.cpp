// Real mouse events on the toolbar's widget.
#include "toolbar_window_fixture.h"
#include "window_widget.h"

#include <QTest>
#include <QWindow>

namespace {

// Turns a button's left edge into a point well inside it, in widget coordinates: newLeft, 8, gives
// (20, 13).
QPoint centreOf(int left) {
    return {left + 12, buttonTopY + 11};
}

// The lParam of a notification: command in the low word, code in the high word. The toolbar's id
// comes in wParam, while a button's own command has lParam 0.
LPARAM notification(int command, WORD code) {
    return MAKELPARAM(static_cast<WORD>(command), code);
}

} // namespace

class ToolBarMouseTest : public ToolBarWindowTest {
protected:
    // The base class has to create the toolbar before buttons or a widget lookup make sense. A
    // fatal failure here keeps the test body from running.
    void SetUp() override {
        ToolBarWindowTest::SetUp();
        addEditorButtons();
        widget = widgetOf(toolbar);
        ASSERT_NE(widget, nullptr);
    }
    void click(int left) { QTest::mouseClick(widget, Qt::LeftButton, {}, centreOf(left)); }
    QWidget* widget = nullptr;
};

TEST_F(ToolBarMouseTest, PressLeaveReturnReleaseSendsTheNotificationsAndTheCommand) {
    QTest::mousePress(widget, Qt::LeftButton, {}, centreOf(newLeft));
    EXPECT_NE(send(TOOLBAR_ISPRESSED, 1225), 0);
    EXPECT_EQ(GetCapture(), toolbar);
    // From y 13 this goes to y 53, below the 27-pixel toolbar, with the mouse button still held.
    QTest::mouseMove(widget, centreOf(newLeft) + QPoint(0, 40));
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1225), 0) << "pops up when the pointer leaves";
    QTest::mouseMove(widget, centreOf(newLeft));
    EXPECT_NE(send(TOOLBAR_ISPRESSED, 1225), 0) << "down again when it comes back";
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centreOf(newLeft));
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1225), 0);
    EXPECT_EQ(GetCapture(), nullptr);
    // Leaving and coming back add no notifications of their own, and the command follows the up
    // notification.
    const auto commands = takeCommands();
    ASSERT_EQ(commands.size(), 3u);
    EXPECT_EQ(commands[0].wParam, WPARAM(toolbarId));
    EXPECT_EQ(commands[0].lParam, notification(1225, TOOLBAR_NOTIFY_DOWN));
    EXPECT_EQ(commands[1].wParam, WPARAM(toolbarId));
    EXPECT_EQ(commands[1].lParam, notification(1225, TOOLBAR_NOTIFY_UP));
    EXPECT_EQ(commands[2].wParam, 1225u);
    EXPECT_EQ(commands[2].lParam, 0);
}

TEST_F(ToolBarMouseTest, ReleaseAwayFromTheButtonSendsNoCommand) {
    QTest::mousePress(widget, Qt::LeftButton, {}, centreOf(newLeft));
    // The pointer is released over another button: the up notification still names the pressed
    // one, 1225, and save sends nothing.
    QTest::mouseMove(widget, centreOf(saveLeft));
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centreOf(saveLeft));
    const auto commands = takeCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[1].lParam, notification(1225, TOOLBAR_NOTIFY_UP));
}

TEST_F(ToolBarMouseTest, DisabledButtonGivesBothNotificationsAndNoCommand) {
    send(TOOLBAR_ENABLEBUTTON, 1227, 0);
    QTest::mousePress(widget, Qt::LeftButton, {}, centreOf(saveLeft));
    EXPECT_EQ(send(TOOLBAR_ISPRESSED, 1227), 0) << "no visible change";
    QTest::mouseRelease(widget, Qt::LeftButton, {}, centreOf(saveLeft));
    const auto commands = takeCommands();
    ASSERT_EQ(commands.size(), 2u);
    EXPECT_EQ(commands[0].lParam, notification(1227, TOOLBAR_NOTIFY_DOWN));
    EXPECT_EQ(commands[1].lParam, notification(1227, TOOLBAR_NOTIFY_UP));
}

TEST_F(ToolBarMouseTest, CheckButtonFlipsBeforeItsCommand) {
    click(playLeft);
    click(playLeft);
    std::vector<LRESULT> checkedOnArrival;
    // Notifications have a nonzero lParam and are skipped. The state is reduced to 0 or 1 because
    // a checked button may answer with any nonzero value.
    for (const CommandRecord& record : takeCommands())
        if (record.lParam == 0)
            checkedOnArrival.push_back(record.checkedOnArrival != 0);
    EXPECT_EQ(checkedOnArrival, (std::vector<LRESULT>{1, 0}));
}

TEST_F(ToolBarMouseTest, DoubleClickSendsOneCommand) {
    // Through the window, so that the application turns the second press into a double click.
    QWidget* top = widget->window();
    QTest::mouseDClick(top->windowHandle(), Qt::LeftButton, {},
                       widget->mapTo(top, centreOf(panicLeft)));
    // Only records with lParam 0 count, which leaves out the notifications of both presses.
    int panicCommands = 0;
    for (const CommandRecord& record : takeCommands())
        panicCommands += record.wParam == 2324u && record.lParam == 0;
    EXPECT_EQ(panicCommands, 1);
}

TEST_F(ToolBarMouseTest, PressOnASeparatorOrTheGapDoesNothing) {
    // With buttons 23 apart, x 147 lies between rewind's end at 143 and thru at 151, x 274 between
    // 174 and about at 374, and x 3 before the first button at 8.
    for (int x : {thruLeft - 4, aboutLeft - 100, 3}) {
        QTest::mouseClick(widget, Qt::LeftButton, {}, QPoint(x, 12));
        EXPECT_TRUE(takeCommands().empty()) << x;
    }
}
