// GetKeyState as a program reads it: the modifier keys as the last key taken left them.
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "window_access.h"

#include <QApplication>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

HWND makeWindow() {
    static ATOM registered = [] {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = DefWindowProc;
        windowClass.lpszClassName = "KeyStateWindow";
        return RegisterClass(&windowClass);
    }();
    EXPECT_NE(registered, 0);
    return CreateWindow("KeyStateWindow", "keys", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                        nullptr, nullptr);
}

// As the window system reports keys: a modifier key's event carries the state from before
// it, so Ctrl's press says "no Ctrl" and its release says "Ctrl".
void post(HWND window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    QCoreApplication::postEvent(widgetOf(window), new QKeyEvent(type, key, modifiers));
}

// Each key message the loop takes, with Ctrl's state as GetKeyState reads it then.
std::vector<std::string> keyMessagesWithCtrl() {
    QMetaObject::invokeMethod(
        qApp, [] { PostQuitMessage(0); }, Qt::QueuedConnection);
    std::vector<std::string> seen;
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) {
            seen.push_back(std::string(message.message == WM_KEYDOWN ? "down " : "up ") +
                           std::to_string(message.wParam) +
                           (GetKeyState(VK_CONTROL) < 0 ? " ctrl" : ""));
        }
        DispatchMessage(&message);
    }
    return seen;
}

TEST(KeyStateTest, CtrlReadsAsItsOwnKeyMessagesLeaveIt) {
    HWND window = makeWindow();
    post(window, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    post(window, QEvent::KeyPress, Qt::Key_A, Qt::ControlModifier);
    post(window, QEvent::KeyRelease, Qt::Key_A, Qt::ControlModifier);
    post(window, QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    const std::vector<std::string> expected = {
        "down 17 ctrl",
        "down 65 ctrl",
        "up 65 ctrl",
        "up 17",
    };
    EXPECT_EQ(keyMessagesWithCtrl(), expected);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0) << "released, and nothing taken since";
    DestroyWindow(window);
}

TEST(KeyStateTest, AReleaseThatReachesAWidgetOutsideTheQueueCounts) {
    HWND window = makeWindow();
    post(window, QEvent::KeyPress, Qt::Key_Control, Qt::NoModifier);
    const std::vector<std::string> expected = {"down 17 ctrl"};
    ASSERT_EQ(keyMessagesWithCtrl(), expected);
    // No loop fetches: the key goes straight to the widget, as in a modal dialog.
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::ControlModifier);
    QCoreApplication::sendEvent(widgetOf(window), &release);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    DestroyWindow(window);
}

} // namespace
