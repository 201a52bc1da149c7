/*
 * Tests that the Ctl3d calls succeed and that the system colours keep the look's values, right
 * after registration and again after the application's palette has changed. The second test opens
 * a frame window whose procedure counts WM_SYSCOLORCHANGE and passes the news on with
 * Ctl3dColorChange, then changes the palette and reads the button colour back. Both tests register
 * first and unregister last.
 */
#include "ctl3d.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/messages.h"

#include <QApplication>
#include <QPushButton>
#include <QStyle>
#include <gtest/gtest.h>

namespace {

// Lives as long as the process and is not set back, so the test asks for at least one change, not
// for an exact number.
int colourChanges = 0;

LRESULT frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_SYSCOLORCHANGE) {
        ++colourChanges;
        Ctl3dColorChange();
        return 1;
    }
    return DefWindowProc(window, message, wParam, lParam);
}

TEST(Ctl3dTest, EveryCallSucceedsAndGivesOneLook) {
    EXPECT_TRUE(Ctl3dRegister(nullptr));
    EXPECT_TRUE(Ctl3dAutoSubclass(nullptr));
    EXPECT_EQ(QApplication::style()->name().toLower(), "fusion");
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192))
        << "the system colours the programs draw with are those of the look";
    EXPECT_EQ(GetSysColor(COLOR_BTNSHADOW), RGB(128, 128, 128));
    EXPECT_EQ(GetSysColor(COLOR_BTNHIGHLIGHT), RGB(255, 255, 255));

    const DialogControl controls[] = {
        {ControlKind::Button, IDOK, "OK", 4, 4, 40, 14, BS_DEFPUSHBUTTON, nullptr}};
    const DialogTemplate plain{"Look",          0,       0,       60,       30, WS_CAPTION, 8,
                               "MS Sans Serif", nullptr, nullptr, controls, 1};
    HWND dialog = CreateDialogIndirectParam(nullptr, &plain, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    EXPECT_TRUE(Ctl3dSubclassDlg(dialog, CTL3D_ALL));
    EXPECT_EQ(Ctl3dCtlColorEx(WM_CTLCOLOR, 0, 0), SystemColourBrush(COLOR_BTNFACE));
    DestroyWindow(dialog);
    EXPECT_TRUE(Ctl3dUnregister(nullptr));
}

TEST(Ctl3dTest, ColourChangeKeepsTheLook) {
    Ctl3dRegister(nullptr);
    WNDCLASS frameClass{};
    frameClass.lpfnWndProc = frameProc;
    frameClass.lpszClassName = "LookFrame";
    ASSERT_NE(RegisterClass(&frameClass), 0);
    // The frame must exist before the palette changes, or no window procedure here would count the
    // message.
    HWND frame = CreateWindow("LookFrame", "", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                              nullptr, nullptr);
    QPalette other = QApplication::palette();
    // Far from the look's RGB(192, 192, 192), so the last colour check fails if this button colour
    // gets through to GetSysColor.
    other.setColor(QPalette::Button, QColor(10, 20, 30));
    QApplication::setPalette(other);
    EXPECT_GE(colourChanges, 1) << "the windows heard that the colours changed";
    EXPECT_EQ(GetSysColor(COLOR_BTNFACE), RGB(192, 192, 192));
    DestroyWindow(frame);
    Ctl3dUnregister(nullptr);
}

} // namespace
