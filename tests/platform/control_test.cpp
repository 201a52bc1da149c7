// The standard controls, driven through their real widgets.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "window_access.h"

#include <QComboBox>
#include <QLineEdit>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <gtest/gtest.h>
#include <utility>
#include <vector>

namespace {

// Scroll code and position of each scroll message, in order of arrival. These records are globals
// because the dialog procedure is a plain function without access to the fixture.
std::vector<std::pair<WORD, int>> scrolls;
// Control id from wParam and notification code from the high word of lParam.
std::vector<std::pair<WPARAM, WORD>> commands;
// When set, recordingProc moves the bar to the released thumb position, as a program normally
// would.
bool followThumb = false;

BOOL recordingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_HSCROLL || message == WM_VSCROLL) {
        // The position travels in 16 bits, and the range here goes below zero. The cast to short
        // restores the sign: -20 arrives as 0xFFEC, which would otherwise read as 65516.
        scrolls.emplace_back(static_cast<WORD>(wParam), static_cast<short>(LOWORD(lParam)));
        EXPECT_EQ(HIWORD(lParam), 500) << "the bar's id comes with the message";
        // Only the final position is applied, not the tracking messages before it. The bar's
        // handle is found again through the id in the high word.
        if (followThumb && wParam == SB_THUMBPOSITION)
            SetScrollPos(GetDlgItem(dialog, HIWORD(lParam)), SB_CTL,
                         static_cast<short>(LOWORD(lParam)), TRUE);
        return TRUE;
    }
    if (message == WM_COMMAND) {
        commands.emplace_back(wParam, HIWORD(lParam));
        return TRUE;
    }
    return FALSE;
}

// The controls come in contrasting pairs: an upper-case edit field and a plain one, an automatic
// check box and one the program must set. WS_GROUP on 506 and 508 splits the radio buttons into
// the groups 506 to 507 and 508 alone. The tests use these ids directly.
const DialogControl controls[] = {
    {ControlKind::ScrollBar, 500, nullptr, 4, 4, 100, 9, SBS_HORZ | WS_TABSTOP, nullptr},
    {ControlKind::ComboBox, 501, nullptr, 4, 16, 80, 60, CBS_DROPDOWNLIST | WS_TABSTOP, nullptr},
    {ControlKind::Edit, 502, "", 4, 30, 60, 12, ES_UPPERCASE | WS_BORDER, nullptr},
    {ControlKind::Edit, 503, "", 4, 44, 60, 12, WS_BORDER, nullptr},
    {ControlKind::Button, 504, "Auto", 70, 30, 40, 10, BS_AUTOCHECKBOX, nullptr},
    {ControlKind::Button, 505, "Plain", 70, 42, 40, 10, BS_CHECKBOX, nullptr},
    {ControlKind::Button, 506, "One", 120, 30, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP, nullptr},
    {ControlKind::Button, 507, "Two", 120, 42, 40, 10, BS_AUTORADIOBUTTON, nullptr},
    {ControlKind::Button, 508, "Other", 120, 54, 40, 10, BS_AUTORADIOBUTTON | WS_GROUP, nullptr},
    {ControlKind::ListBox, 509, nullptr, 120, 4, 45, 24, LBS_NOTIFY | WS_BORDER, nullptr},
};
const DialogTemplate controlsTemplate{"Controls", 0,
                                      0,          170,
                                      70,         WS_CAPTION | WS_VISIBLE,
                                      8,          "MS Sans Serif",
                                      nullptr,    nullptr,
                                      controls,   std::size(controls)};

// Gives each test a fresh dialog with all the controls and empty message records.
class ControlTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Records are cleared before the dialog exists, so that nothing left by an earlier test is
        // counted.
        scrolls.clear();
        commands.clear();
        followThumb = false;
        dialog = CreateDialogIndirectParam(nullptr, &controlsTemplate, nullptr, recordingProc, 0);
        ASSERT_NE(dialog, nullptr);
        bar = GetDlgItem(dialog, 500);
        // The range has to come first, because a position is cut to the range in force. Position
        // 10 lies away from both ends, so each key in the scroll test has room to move the thumb.
        SetScrollRange(bar, SB_CTL, -20, 80, FALSE);
        SetScrollPos(bar, SB_CTL, 10, TRUE);
    }
    void TearDown() override { DestroyWindow(dialog); }
    // The cast is unchecked and holds only because control 500 is declared as a scroll bar.
    QScrollBar* barWidget() { return static_cast<QScrollBar*>(widgetOf(bar)); }
    HWND dialog = nullptr;
    HWND bar = nullptr;
};

// A key press only asks for a move. The message carries the present position, 10, and not the one
// the key would lead to; followThumb is off, so neither the stored position nor the widget's thumb
// may change.
TEST_F(ControlTest, ScrollBarReportsEveryCodeAndMovesOnlyWhenTheProgramSays) {
    struct Case {
        Qt::Key key;
        WORD code;
    };
    const Case cases[] = {{Qt::Key_Right, SB_LINEDOWN},    {Qt::Key_Left, SB_LINEUP},
                          {Qt::Key_PageDown, SB_PAGEDOWN}, {Qt::Key_PageUp, SB_PAGEUP},
                          {Qt::Key_Home, SB_TOP},          {Qt::Key_End, SB_BOTTOM}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code);
        scrolls.clear();
        QTest::keyClick(barWidget(), c.key);
        // Each key gives two messages, the request and the closing SB_ENDSCROLL. The assertion
        // stops the test before the indexing below if one is absent.
        ASSERT_EQ(scrolls.size(), 2u);
        EXPECT_EQ(scrolls[0], std::make_pair(c.code, 10));
        EXPECT_EQ(scrolls[1].first, SB_ENDSCROLL);
        EXPECT_EQ(GetScrollPos(bar, SB_CTL), 10);
        EXPECT_EQ(barWidget()->value(), 10) << "the thumb stays where the program put it";
    }
}

TEST_F(ControlTest, DraggingTheThumbTracksThenReportsItsPositionOnRelease) {
    followThumb = true;
    QScrollBar* widget = barWidget();
    widget->show();
    // The thumb's place depends on the widget style, so the test asks the style for it. The option
    // is filled by hand because QScrollBar keeps its own initStyleOption protected.
    QStyleOptionSlider option;
    option.initFrom(widget);
    option.orientation = Qt::Horizontal;
    option.minimum = widget->minimum();
    option.maximum = widget->maximum();
    option.sliderPosition = widget->sliderPosition();
    option.sliderValue = widget->value();
    option.pageStep = widget->pageStep();
    option.singleStep = widget->singleStep();
    QRect thumb = widget->style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                  QStyle::SC_ScrollBarSlider, widget);
    ASSERT_TRUE(thumb.isValid());
    QTest::mousePress(widget, Qt::LeftButton, Qt::NoModifier, thumb.center());
    // The event is built by hand to state that the left button is held during the move, which
    // QTest::mouseMove has no argument for. Qt::NoButton is right for the button that caused the
    // event, since a move has none.
    QMouseEvent move(QEvent::MouseMove, QPointF(thumb.center() + QPoint(30, 0)),
                     widget->mapToGlobal(QPointF(thumb.center() + QPoint(30, 0))), Qt::NoButton,
                     Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(widget, &move);
    QTest::mouseRelease(widget, Qt::LeftButton, Qt::NoModifier, thumb.center() + QPoint(30, 0));
    // At least one tracking message, then the position and the end. The number of tracking
    // messages isn't fixed, so the last two are checked from the back.
    ASSERT_GE(scrolls.size(), 3u);
    EXPECT_EQ(scrolls.front().first, SB_THUMBTRACK);
    int tracked = scrolls.front().second;
    EXPECT_GT(tracked, 10);
    // The release must report the same position that tracking did, and the procedure then stores
    // it, which the two checks at the end confirm.
    EXPECT_EQ(scrolls[scrolls.size() - 2], std::make_pair(SB_THUMBPOSITION, tracked));
    EXPECT_EQ(scrolls.back().first, SB_ENDSCROLL);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), tracked);
    EXPECT_EQ(widget->value(), tracked);
}

// Positions outside -20 to 80 land on the nearer end and are not rejected: 500 becomes 80 and -500
// becomes -20.
TEST_F(ControlTest, PositionStaysInsideTheRange) {
    SetScrollPos(bar, SB_CTL, 500, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), 80);
    SetScrollPos(bar, SB_CTL, -500, TRUE);
    EXPECT_EQ(GetScrollPos(bar, SB_CTL), -20);
    int low = 0, high = 0;
    GetScrollRange(bar, SB_CTL, &low, &high);
    EXPECT_EQ(std::make_pair(low, high), std::make_pair(-20, 80));
}

TEST_F(ControlTest, DropDownListNotifiesOnlyTheUsersChanges) {
    for (const char* text : {"Piano 1", "Piano 2", "Organ"})
        SendDlgItemMessage(dialog, 501, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    EXPECT_EQ(SendDlgItemMessage(dialog, 501, CB_GETCOUNT, 0, 0), 3);
    // Indexes start at 0, so this selects "Piano 2", and the message returns the index it set.
    EXPECT_EQ(SendDlgItemMessage(dialog, 501, CB_SETCURSEL, 1, 0), 1);
    EXPECT_EQ(SendDlgItemMessage(dialog, 501, CB_GETCURSEL, 0, 0), 1);
    EXPECT_TRUE(commands.empty()) << "setting the selection is not a user's change";
    // The key moves the selection from 1 to 2 and is the only step here that may produce a
    // notification.
    QTest::keyClick(widgetOf(GetDlgItem(dialog, 501)), Qt::Key_Down);
    EXPECT_EQ(SendDlgItemMessage(dialog, 501, CB_GETCURSEL, 0, 0), 2);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], std::make_pair(WPARAM{501}, CBN_SELCHANGE));
    char text[16];
    // The message carries no buffer size, so the array must have room for the text and its
    // terminator.
    SendDlgItemMessage(dialog, 501, CB_GETLBTEXT, 2, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Organ");
    SendDlgItemMessage(dialog, 501, CB_RESETCONTENT, 0, 0);
    EXPECT_EQ(SendDlgItemMessage(dialog, 501, CB_GETCOUNT, 0, 0), 0);
    // An emptied list has no selection, which is reported as CB_ERR and not as index 0.
    EXPECT_EQ(SendDlgItemMessage(dialog, 501, CB_GETCURSEL, 0, 0), CB_ERR);
}

TEST_F(ControlTest, ListBoxNotifiesOnlyTheUsersChanges) {
    for (const char* text : {"Port A", "Port B"})
        SendDlgItemMessage(dialog, 509, LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
    // Starting on the first entry gives the Down key a known move, from 0 to 1, and the program's
    // own selection must stay silent.
    SendDlgItemMessage(dialog, 509, LB_SETCURSEL, 0, 0);
    EXPECT_TRUE(commands.empty());
    QTest::keyClick(widgetOf(GetDlgItem(dialog, 509)), Qt::Key_Down);
    EXPECT_EQ(SendDlgItemMessage(dialog, 509, LB_GETCURSEL, 0, 0), 1);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0], std::make_pair(WPARAM{509}, LBN_SELCHANGE));
    char text[16];
    SendDlgItemMessage(dialog, 509, LB_GETTEXT, 1, reinterpret_cast<LPARAM>(text));
    EXPECT_STREQ(text, "Port B");
}

TEST_F(ControlTest, EditFieldsKeepTheirLimitAndCase) {
    // The limit counts characters: of the six typed, "abcd" is kept and the style turns it into
    // capitals.
    SendDlgItemMessage(dialog, 502, EM_LIMITTEXT, 4, 0);
    QTest::keyClicks(widgetOf(GetDlgItem(dialog, 502)), "abcdef");
    QTest::keyClicks(widgetOf(GetDlgItem(dialog, 503)), "/home/Music");
    char text[32];
    GetDlgItemText(dialog, 502, text, sizeof text);
    EXPECT_STREQ(text, "ABCD");
    GetDlgItemText(dialog, 503, text, sizeof text);
    EXPECT_STREQ(text, "/home/Music") << "a field without the style keeps the case typed";
    // The size includes the terminator, so 6 leaves room for the five characters of "/home".
    GetDlgItemText(dialog, 503, text, 6);
    EXPECT_STREQ(text, "/home");
    // TRUE marks the value as signed; it is passed as UINT only because the parameter has that
    // type. Reading it back also needs TRUE to accept the minus sign.
    SetDlgItemInt(dialog, 503, static_cast<UINT>(-12), TRUE);
    // Starts as FALSE so that the later check proves the call set it.
    BOOL translated = FALSE;
    EXPECT_EQ(static_cast<int>(GetDlgItemInt(dialog, 503, &translated, TRUE)), -12);
    EXPECT_TRUE(translated);
}

TEST_F(ControlTest, AutomaticButtonsChangeThemselvesOthersWaitForTheProgram) {
    QTest::mouseClick(widgetOf(GetDlgItem(dialog, 504)), Qt::LeftButton);
    QTest::mouseClick(widgetOf(GetDlgItem(dialog, 505)), Qt::LeftButton);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 504), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 505), BST_UNCHECKED);
    // Both check boxes report the click, although only the automatic one has changed its state.
    const std::vector<std::pair<WPARAM, WORD>> clicked = {{504, BN_CLICKED}, {505, BN_CLICKED}};
    EXPECT_EQ(commands, clicked);
    CheckDlgButton(dialog, 505, BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 505), BST_CHECKED);

    // Checked before the clicks on 506 and 507, so that its surviving state shows that those
    // clicks clear only their own group.
    CheckDlgButton(dialog, 508, BST_CHECKED);
    QTest::mouseClick(widgetOf(GetDlgItem(dialog, 506)), Qt::LeftButton);
    QTest::mouseClick(widgetOf(GetDlgItem(dialog, 507)), Qt::LeftButton);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 506), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 507), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 508), BST_CHECKED) << "another group";
    // CheckRadioButton works on the id range it is given and disregards WS_GROUP, so 508 is
    // cleared this time.
    CheckRadioButton(dialog, 506, 508, 506);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 506), BST_CHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 507), BST_UNCHECKED);
    EXPECT_EQ(IsDlgButtonChecked(dialog, 508), BST_UNCHECKED);
}

} // namespace
