/*
 * Creates dialogs from templates and checks what comes out: pixel geometry, controls of a class
 * registered by a library, the modal loop, lookup in resources, keyboard commands and focus.
 * Dialog procedures are plain functions, so they leave what they receive in modalRun and
 * dialogCommands, which the tests using them reset first. Modeless dialogs are destroyed by the
 * test that made them; the modal one ends itself through EndDialog.
 */
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "temp_folder.h"
#include "window_access.h"

#include <QFontInfo>
#include <QFontMetricsF>
#include <QImage>
#include <QTest>
#include <QWidget>
#include <cmath>
#include <gtest/gtest.h>
#include <vector>

namespace {

// The geometry of the editor's main window: 204 x 40 units, 10-point "MS Sans Serif".
const DialogControl mainControls[] = {
    {ControlKind::Button, 3225, "", 3, 20, 10, 12, BS_RADIOBUTTON | WS_TABSTOP, nullptr},
    {ControlKind::Button, 3240, "", 195, 20, 10, 12, BS_RADIOBUTTON, nullptr},
    {ControlKind::Static, -1, "Part", 93, 14, 19, 9, SS_CENTER, nullptr},
    {ControlKind::Static, -1, "16", 193, 31, 10, 8, SS_CENTER, nullptr},
};
const DialogTemplate mainTemplate{"Zandor!",
                                  0,
                                  0,
                                  204,
                                  40,
                                  WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX,
                                  10,
                                  "MS Sans Serif",
                                  nullptr,
                                  nullptr,
                                  mainControls,
                                  std::size(mainControls)};

// Rounds to the nearest whole number by adding half the denominator before dividing: 1 * 7 / 4 is
// 1.75, and (7 + 2) / 4 gives 2. This works for values that are not negative, as all template
// coordinates here are.
int mulDiv(int value, int numerator, int denominator) {
    return (value * numerator + denominator / 2) / denominator;
}

// Horizontal units are quarters of the font's base width and vertical units are eighths of its
// base height. The test measures the font that is really in use and works out the expected pixels
// from it, so it doesn't depend on which fonts are installed.
TEST(DialogTest, TemplateGeometryComesOutInThePixelsOfTheFontsBaseUnits) {
    HWND dialog = CreateDialogIndirectParam(nullptr, &mainTemplate, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    QWidget* widget = widgetOf(dialog);
    QFont font = widget->font();
    // 10 * 96 / 72 is 13.33, which becomes 13 pixels.
    EXPECT_EQ(font.pixelSize(), 13) << "10 points at 96 dots per inch";
    // QFontInfo tells which font Qt actually picked, so this checks that a substitute was found.
    EXPECT_NE(QFontInfo(font).family(), QString("MS Sans Serif"));
    // As the original platform measured its fonts: the mean width of the 52 letters, halved
    // and rounded, and the whole pixels of a line.
    QFontMetricsF metrics(font, widget);
    int letters = static_cast<int>(std::lround(
        metrics.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz")));
    // A total width of 400 gives 400 / 26 = 15, then (15 + 1) / 2 = 8. Dividing by 26 and then
    // halving with the added 1 rounds the mean of 52 letters.
    int baseX = (letters / 26 + 1) / 2;
    int baseY = static_cast<int>(std::ceil(metrics.lineSpacing()));
    // Fixed numbers can be expected only from a known font; with another one the derived values
    // below still apply.
    if (QFontInfo(font).family() == QString("DejaVu Sans")) {
        EXPECT_EQ(baseX, 8);
        EXPECT_EQ(baseY, 16);
    }

    RECT client;
    // A client rectangle starts at 0, 0, so right and bottom are its size. With base units 8 and
    // 16 that is 408 by 80 pixels.
    GetClientRect(dialog, &client);
    EXPECT_EQ(client.right, mulDiv(204, baseX, 4));
    EXPECT_EQ(client.bottom, mulDiv(40, baseY, 8));

    struct Expected {
        // Place in the template's order. Ids can't be used for this, because both static texts
        // have the id -1.
        int index;
        int x, y, cx, cy;
    };
    const Expected expected[] = {{0, 3, 20, 10, 12}, {1, 195, 20, 10, 12}, {2, 93, 14, 19, 9}};
    std::vector<HWND> children = childrenOf(dialog);
    ASSERT_EQ(children.size(), std::size(mainControls));
    for (const Expected& e : expected) {
        SCOPED_TRACE(e.index);
        QRect place = widgetOf(children[static_cast<std::size_t>(e.index)])->geometry();
        // Position and size are converted separately. With base units 8 and 16, the button at 195,
        // 20 lands at 390, 40 and measures 20 by 24.
        EXPECT_EQ(place, QRect(mulDiv(e.x, baseX, 4), mulDiv(e.y, baseY, 8), mulDiv(e.cx, baseX, 4),
                               mulDiv(e.cy, baseY, 8)));
    }
    // These are edges and not sizes: the first button's 3, 20 plus its 10 by 12 gives 13, 32.
    RECT units{3, 20, 13, 32};
    MapDialogRect(dialog, &units);
    EXPECT_EQ(units.left, mulDiv(3, baseX, 4));
    EXPECT_EQ(units.bottom, mulDiv(32, baseY, 8));
    DestroyWindow(dialog);
}

// The last field names the window class for a custom control. The size of 1 by 1 is only a start,
// since the test resizes the control.
const DialogControl toolbarControls[] = {
    {ControlKind::Custom, 3224, "", 0, 0, 1, 1, 0, "Fixture_Class"},
};
const DialogTemplate toolbarTemplate{"Frame",
                                     0,
                                     0,
                                     100,
                                     30,
                                     WS_CAPTION,
                                     8,
                                     "MS Sans Serif",
                                     nullptr,
                                     nullptr,
                                     toolbarControls,
                                     std::size(toolbarControls)};

TEST(DialogTest, TemplateNamesAClassThatALoadedLibraryRegistered) {
    // One control of an unknown class makes the whole creation fail, not just that control.
    EXPECT_EQ(CreateDialogIndirectParam(nullptr, &toolbarTemplate, nullptr, nullptr, 0), nullptr)
        << "the class does not exist before the library is loaded";
    HINSTANCE library = LoadLibrary("FixtLib.DLL");
    ASSERT_NE(library, nullptr);
    HWND dialog = CreateDialogIndirectParam(nullptr, &toolbarTemplate, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    HWND toolbar = GetDlgItem(dialog, 3224);
    ASSERT_NE(toolbar, nullptr);
    EXPECT_EQ(GetWindowWord(toolbar, 0), 0x5A5A) << "created through the library's procedure";
    EXPECT_EQ(GetParent(toolbar), dialog);

    // The saved picture has the window's size, so 6 by 4 keeps it small enough to check single
    // pixels.
    MoveWindow(toolbar, 0, 0, 6, 4, TRUE);
    TempFolder folder;
    ASSERT_TRUE(SaveWindowImage(toolbar, folder.file("toolbar.png").c_str()));
    QImage image(QString::fromStdString(folder.file("toolbar.png")));
    ASSERT_EQ(image.size(), QSize(6, 4));
    EXPECT_EQ(image.pixelColor(1, 1), QColor(255, 0, 0)) << "the library painted its bitmap";
    EXPECT_EQ(image.pixelColor(3, 2), QColor(192, 192, 192));
    // The dialog goes first because its control still relies on the class and procedure that the
    // library supplied.
    DestroyWindow(dialog);
    FreeLibrary(library);
}

// What endingProc saw during one modal run: the creation parameter and the number of OK commands.
struct ModalRun {
    LPARAM initParam = 0;
    int commands = 0;
};
ModalRun modalRun;

BOOL endingProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_INITDIALOG) {
        modalRun.initParam = lParam;
        // Posted and not sent, so that the command waits in the queue until the dialog's own loop
        // fetches it. That makes the test depend on the loop really running.
        PostMessage(dialog, WM_COMMAND, IDOK, 0);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        ++modalRun.commands;
        // The 42 becomes the return value of DialogBoxIndirectParam.
        EndDialog(dialog, 42);
        return TRUE;
    }
    return FALSE;
}

TEST(DialogTest, ModalDialogRunsItsOwnLoopAndReturnsTheEndResult) {
    modalRun = {};
    const DialogTemplate plain{"Modal", 10,     10,      80,      40,      WS_CAPTION,
                               8,       "Helv", nullptr, nullptr, nullptr, 0};
    // This call blocks until endingProc ends the dialog; if the posted command never arrived, the
    // test would hang here.
    EXPECT_EQ(DialogBoxIndirectParam(nullptr, &plain, nullptr, endingProc, 1234), 42);
    EXPECT_EQ(modalRun.initParam, 1234);
    EXPECT_EQ(modalRun.commands, 1);
}

TEST(DialogTest, TemplatesComeFromModuleResourcesByName) {
    HWND dialog = CreateDialog(nullptr, "SmallDialog", nullptr, nullptr);
    ASSERT_NE(dialog, nullptr);
    char text[32];
    GetDlgItemText(dialog, 100, text, sizeof text);
    // The text comes back with its ampersand, the mark for the access key.
    EXPECT_STREQ(text, "&Name");
    EXPECT_EQ(CreateDialog(nullptr, "NoSuchDialog", nullptr, nullptr), nullptr);
    DestroyWindow(dialog);
}

} // namespace

namespace {

std::vector<WPARAM> dialogCommands;

// Takes note of the command but never ends the dialog, which the last check of the key test relies
// on.
BOOL commandRecorder(HWND, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_COMMAND) {
        dialogCommands.push_back(wParam);
        return TRUE;
    }
    return FALSE;
}

// Enter typed in the edit field triggers the default button, 77. Escape and the close box both
// arrive as IDCANCEL, hence its two entries in the expected list.
TEST(DialogTest, CloseBoxEscapeAndEnterBecomeTheDialogsCommands) {
    const DialogControl buttons[] = {
        {ControlKind::Button, 77, "&Go", 4, 4, 40, 14, BS_DEFPUSHBUTTON | WS_TABSTOP, nullptr},
        {ControlKind::Edit, 78, "", 4, 20, 40, 12, WS_BORDER | WS_TABSTOP, nullptr},
    };
    const DialogTemplate keys{
        "Keys", 0,      0,       60,      40,      WS_CAPTION | WS_SYSMENU | WS_VISIBLE,
        8,      "Helv", nullptr, nullptr, buttons, std::size(buttons)};
    dialogCommands.clear();
    HWND dialog = CreateDialogIndirectParam(nullptr, &keys, nullptr, commandRecorder, 0);
    ASSERT_NE(dialog, nullptr);
    QWidget* edit = widgetOf(GetDlgItem(dialog, 78));
    QTest::keyClick(edit, Qt::Key_Return);
    QTest::keyClick(edit, Qt::Key_Escape);
    widgetOf(dialog)->close();
    const std::vector<WPARAM> expected = {77, IDCANCEL, IDCANCEL};
    EXPECT_EQ(dialogCommands, expected);
    EXPECT_TRUE(IsWindow(dialog)) << "the dialog procedure decides when it ends";
    DestroyWindow(dialog);
}

} // namespace

namespace {

TEST(DialogTest, FocusGivenToADialogGoesBackToItsLastControl) {
    const DialogControl fields[] = {
        {ControlKind::Edit, 1, "", 4, 4, 40, 12, WS_BORDER | WS_TABSTOP, nullptr},
        {ControlKind::Edit, 2, "", 4, 20, 40, 12, WS_BORDER | WS_TABSTOP, nullptr},
    };
    const DialogTemplate page{"Page", 0,      0,       60,      40,     WS_CAPTION | WS_VISIBLE,
                              8,      "Helv", nullptr, nullptr, fields, std::size(fields)};
    HWND dialog = CreateDialogIndirectParam(nullptr, &page, nullptr, nullptr, 0);
    ASSERT_NE(dialog, nullptr);
    // The second field is chosen because falling back to the first one would otherwise look like
    // success.
    SetFocus(GetDlgItem(dialog, 2));
    // focusWidget reports the child that last received focus inside this window, so the check
    // doesn't need the window to be active.
    EXPECT_EQ(widgetOf(dialog)->focusWidget(), widgetOf(GetDlgItem(dialog, 2)));
    SetFocus(dialog);
    EXPECT_EQ(widgetOf(dialog)->focusWidget(), widgetOf(GetDlgItem(dialog, 2)));
    // "#32770" is the system's class name for dialogs. Making one directly through CreateWindow
    // has to fail here, as dialogs are built from templates.
    EXPECT_EQ(
        CreateWindow("#32770", "", WS_OVERLAPPED, 0, 0, 5, 5, nullptr, nullptr, nullptr, nullptr),
        nullptr);
    DestroyWindow(dialog);
}

} // namespace
