// The loop of a program's main window with real key events on real widgets: accelerators,
// then the program's hook, then the dialog navigation of the one modeless page, then dispatch.
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/keyboard.h"
#include "platform/menus.h"
#include "window_access.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// One log for the hook and both procedures. The test compares it as a whole, so its order shows
// which stage took each key, and an unexpected line fails the test.
std::vector<std::string> seen;
HWND page = nullptr;
HWND frame = nullptr;

// Both the page and the modal dialog are built from these controls, so id 10 exists in each and
// has to be looked up through the right dialog.
const DialogControl pageControls[] = {
    {ControlKind::Edit, 10, "", 4, 4, 60, 12, WS_BORDER | WS_TABSTOP, nullptr},
    {ControlKind::Edit, 11, "", 4, 20, 60, 12, WS_BORDER | WS_TABSTOP, nullptr},
};
const DialogTemplate pageTemplate{
    "Page", 0,      60,      80,      40,           WS_CAPTION | WS_VISIBLE,
    8,      "Helv", nullptr, nullptr, pageControls, std::size(pageControls)};
const DialogTemplate modalTemplate{
    "Modal", 0,      0,       80,      40,           WS_CAPTION,
    8,       "Helv", nullptr, nullptr, pageControls, std::size(pageControls)};
// Names the window class LoopFrame, which must be registered before the frame is created. That is
// how frameProc receives its messages.
const DialogTemplate frameTemplate{
    "Frame", 0, 0, 100, 20, WS_CAPTION | WS_VISIBLE, 8, "Helv", "SCMenu", "LoopFrame", nullptr, 0};

BOOL modalProc(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // While a modal dialog runs its owner is disabled. A line is logged only if that fails,
        // and it then upsets the final comparison.
        if (!IsWindowEnabled(dialog) || IsWindowEnabled(frame))
            seen.push_back("modal enabled, owner disabled: not so");
        QWidget* edit = widgetOf(GetDlgItem(dialog, 10));
        edit->setFocus();
        // Keys typed inside a modal dialog go to its controls only.
        QCoreApplication::postEvent(
            edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_5, Qt::ControlModifier, "5"));
        // Only this plain 7 should end up in the field. The Ctrl+5 before it must add neither text
        // nor a hook line, because the hook belongs to the outer loop.
        QCoreApplication::postEvent(
            edit, new QKeyEvent(QEvent::KeyPress, Qt::Key_7, Qt::NoModifier, "7"));
        // Posted messages come before input, so the end is posted once the keys are in.
        QMetaObject::invokeMethod(
            qApp, [dialog] { PostMessage(dialog, WM_COMMAND, IDOK, 0); }, Qt::QueuedConnection);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        char text[16];
        // The text is read before EndDialog, while the edit control surely still exists.
        GetDlgItemText(dialog, 10, text, sizeof text);
        seen.push_back(std::string("modal text ") + text);
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

LRESULT frameProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_COMMAND) {
        // A high word of 1 in lParam marks a command from an accelerator. The 9000 posted below
        // carries 0 and is logged as from elsewhere.
        seen.push_back("command " + std::to_string(wParam) + " from " +
                       (HIWORD(lParam) == 1 ? "key" : "elsewhere"));
        if (wParam == 1226) {
            // The call returns only after EndDialog, and the dialog fetches its own messages
            // meanwhile. The 9000 is therefore posted after the dialog's text has been logged, and
            // it ends the outer loop.
            DialogBoxIndirectParam(nullptr, &modalTemplate, window, modalProc, 0);
            PostMessage(window, WM_COMMAND, 9000, 0);
        }
        if (wParam == 9000)
            PostQuitMessage(0);
        return 0;
    }
    return DefDlgProc(window, message, wParam, lParam);
}

// Ctrl with a main-keyboard digit opens a page; the page never sees the key.
bool pageKeyHook(const MSG& message) {
    // GetKeyState is negative while a key is held, so a result of 0 or more means Ctrl is up and
    // the key is left alone.
    if (message.message != WM_KEYDOWN || GetKeyState(VK_CONTROL) >= 0)
        return false;
    for (char digit = '1'; digit <= '9'; ++digit) {
        // The low byte of VkKeyScan is the virtual key, 51 for '3'. The keypad's 3 has a different
        // code, 99, and so matches no digit here.
        if (LOBYTE(static_cast<WORD>(VkKeyScan(digit))) == message.wParam) {
            seen.push_back(std::string("hook ") + digit);
            return true;
        }
    }
    return false;
}

void runLoop(HACCEL accelerators) {
    MSG message;
    // GetMessage returns 0 for the quit message, which frameProc posts on command 9000.
    while (GetMessage(&message, nullptr, 0, 0)) {
        // Each stage that takes a message ends its turn with continue, so later stages never see
        // it. Changing the order would change which stage answers a key that two of them accept.
        if (TranslateAccelerator(frame, accelerators, &message))
            continue;
        if (pageKeyHook(message))
            continue;
        if (page != nullptr && IsDialogMessage(page, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessage(&message);
    }
}

// The events are only queued here, so everything the test presses waits until a loop runs. Qt owns
// each event once it is posted.
void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
    QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
}

TEST(MainLoopTest, KeysMeetAcceleratorsHookAndDialogNavigationInTheLoopsOrder) {
    WNDCLASS frameClass{};
    frameClass.lpfnWndProc = frameProc;
    // The extra bytes hold the data that DefDlgProc keeps in a window whose class is not the
    // standard dialog class.
    frameClass.cbWndExtra = DLGWINDOWEXTRA;
    frameClass.lpszClassName = "LoopFrame";
    ASSERT_NE(RegisterClass(&frameClass), 0);
    frame = CreateDialogIndirectParam(nullptr, &frameTemplate, nullptr, nullptr, 0);
    ASSERT_NE(frame, nullptr);
    page = CreateDialogIndirectParam(nullptr, &pageTemplate, frame, nullptr, 0);
    ASSERT_NE(page, nullptr);
    auto* first = static_cast<QLineEdit*>(widgetOf(GetDlgItem(page, 10)));
    auto* second = static_cast<QLineEdit*>(widgetOf(GetDlgItem(page, 11)));
    widgetOf(page)->activateWindow();
    first->setFocus();
    HACCEL accelerators = LoadAccelerators(nullptr, "Accelerators");
    ASSERT_NE(accelerators, nullptr);

    press(first, Qt::Key_4, Qt::NoModifier, "4");                           // typed into the page
    press(first, Qt::Key_3, Qt::ControlModifier, "3");                      // the hook's
    press(first, Qt::Key_3, Qt::ControlModifier | Qt::KeypadModifier, "3"); // keypad: nobody's
    // Ctrl with a letter produces the letter's low five bits: S is 0x53 and gives 0x13, O is 0x4F
    // and gives 0x0F.
    press(first, Qt::Key_S, Qt::ControlModifier, "\x13"); // accelerator by character
    press(first, Qt::Key_F1, Qt::NoModifier, "");         // accelerator by virtual key
    press(first, Qt::Key_Tab, Qt::NoModifier, "\t");      // page navigation
    press(second, Qt::Key_8, Qt::NoModifier, "8");
    press(second, Qt::Key_O, Qt::ControlModifier, "\x0f"); // opens the modal dialog
    runLoop(accelerators);

    EXPECT_EQ(first->text(), "4");
    EXPECT_EQ(second->text(), "8") << "Tab moved the focus to the second field";
    // The typed 4, the keypad 3, Tab and 8 leave no line. Ctrl+S gives 1227, F1 gives 1825 and
    // Ctrl+O gives 1226, whose dialog adds its text before 9000 arrives.
    const std::vector<std::string> expected = {
        "hook 3",
        "command 1227 from key",
        "command 1825 from key",
        "command 1226 from key",
        "modal text 7",
        "command 9000 from elsewhere",
    };
    EXPECT_EQ(seen, expected);
    // The page goes before the frame that owns it, and its handle is then cleared because runLoop
    // tests it against null.
    DestroyWindow(page);
    DestroyWindow(frame);
    page = nullptr;
}

} // namespace
