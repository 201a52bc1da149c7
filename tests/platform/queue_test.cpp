/*
 * Checks the message queue, the life of windows and the key state that GetKeyState reports.
 * Windows made by makeWindow() share one procedure, which records program messages in received;
 * tests post or send to them, run the loop or take messages by hand, and compare what was
 * recorded. Each run of the loop needs a quit message, since nothing else ends it. The key tests
 * post Qt events to a window's widget and read the resulting key messages from the loop.
 */
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "window_access.h"

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace {

// Filled by the window procedure and not by the posting threads; tests that count its entries
// clear it first.
std::vector<std::pair<UINT, WPARAM>> received;

LRESULT recordingProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Messages below WM_USER belong to the system and would upset the counts.
    if (message >= WM_USER)
        received.emplace_back(message, wParam);
    return DefWindowProc(window, message, wParam, lParam);
}

HWND makeWindow() {
    // A class name cannot be registered twice, so the static does it on the first call only.
    static ATOM registered = [] {
        WNDCLASS windowClass{};
        windowClass.lpfnWndProc = recordingProc;
        windowClass.lpszClassName = "QueueTestWindow";
        return RegisterClass(&windowClass);
    }();
    EXPECT_NE(registered, 0);
    return CreateWindow("QueueTestWindow", "queue", WS_OVERLAPPED, 0, 0, 10, 10, nullptr, nullptr,
                        nullptr, nullptr);
}

// Runs the loop until the quit message, as a program's main loop does.
int runLoop() {
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0))
        DispatchMessage(&message);
    // For the quit message, wParam holds the code given to PostQuitMessage.
    return static_cast<int>(message.wParam);
}

TEST(QueueTest, PostsFromOtherThreadsArriveInTheirOrder) {
    received.clear();
    HWND window = makeWindow();
    ASSERT_NE(window, nullptr);
    constexpr int perThread = 2000;
    auto poster = [window](UINT message) {
        for (int i = 0; i < perThread; ++i)
            ASSERT_TRUE(PostMessage(window, message, static_cast<WPARAM>(i), 0));
    };
    std::thread first(poster, WM_USER + 100);
    std::thread second(poster, WM_USER + 108);
    first.join();
    second.join();
    // Posted after both threads have ended, so that it comes behind all 4000 messages.
    PostQuitMessage(3);
    EXPECT_EQ(runLoop(), 3);

    ASSERT_EQ(received.size(), 2u * perThread);
    // The next value due from each thread. The two streams may mix in any way, but each must count
    // up from 0 without a gap.
    WPARAM next[2] = {0, 0};
    for (auto [message, value] : received) {
        int stream = message == WM_USER + 100 ? 0 : 1;
        EXPECT_EQ(value, next[stream]++);
    }
    DestroyWindow(window);
}

TEST(QueueTest, PostWhileTheLoopWaitsWakesIt) {
    received.clear();
    HWND window = makeWindow();
    std::thread late([window] {
        // Gives the loop time to run dry and wait, so that the post has to wake it.
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        PostMessage(window, WM_USER + 100, 77, 0);
        PostQuitMessage(0);
    });
    runLoop();
    late.join();
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0].second, 77u);
    DestroyWindow(window);
}

TEST(QueueTest, PostToADestroyedWindowFails) {
    HWND window = makeWindow();
    ASSERT_TRUE(IsWindow(window));
    DestroyWindow(window);
    EXPECT_FALSE(IsWindow(window));
    EXPECT_FALSE(PostMessage(window, WM_USER, 0, 0));
}

TEST(QueueTest, SendCallsTheProcedureAtOnce) {
    received.clear();
    HWND window = makeWindow();
    SendMessage(window, WM_USER + 5, 9, 0);
    ASSERT_EQ(received.size(), 1u);
    EXPECT_EQ(received[0], std::make_pair(WM_USER + 5, WPARAM{9}));
    DestroyWindow(window);
}

TEST(QueueTest, PeekTakesOneMessageAtATime) {
    received.clear();
    HWND window = makeWindow();
    PostMessage(window, WM_USER + 1, 1, 0);
    PostMessage(window, WM_USER + 2, 2, 0);
    MSG message;
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 1);
    DispatchMessage(&message);
    // Only the dispatched message has reached the procedure; the second is still in the queue.
    EXPECT_EQ(received.size(), 1u);
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_USER + 2);
    EXPECT_FALSE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    DestroyWindow(window);
}

} // namespace

namespace {

TEST(WindowLifeTest, WindowsGoWithWidgetsThatQtDeletes) {
    HWND parent = makeWindow();
    // For a child window the menu argument carries its id, here 7, by which GetDlgItem finds it.
    HWND child = CreateWindow("QueueTestWindow", "", WS_CHILD, 0, 0, 5, 5, parent,
                              reinterpret_cast<HMENU>(std::intptr_t{7}), nullptr, nullptr);
    ASSERT_NE(child, nullptr);
    EXPECT_EQ(GetDlgItem(parent, 7), child);
    // No DestroyWindow is called: Qt deletes the child's widget along with its parent's, and both
    // handles must stop working.
    delete widgetOf(parent);
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(child));
    EXPECT_FALSE(PostMessage(child, WM_USER, 0, 0));
}

TEST(WindowLifeTest, WindowsMadeBeforeTheWidgetsOfDestroyedOnesGoSurviveThem) {
    // More destroyed windows than the records kept, so that new windows may get their
    // handles while Qt has not yet deleted their widgets.
    for (int i = 0; i < 1100; ++i)
        DestroyWindow(makeWindow());
    std::vector<HWND> made;
    for (int i = 0; i < 64; ++i)
        made.push_back(makeWindow());
    // Runs the deletions that Qt has put off. A widget going now must not take down a new window
    // that has been given its old handle.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (HWND window : made) {
        EXPECT_TRUE(IsWindow(window));
        DestroyWindow(window);
    }
}

TEST(WindowLifeTest, ANewWindowDoesNotTakeTheHandleOfADestroyedOne) {
    HWND first = makeWindow();
    DestroyWindow(first);
    for (int i = 0; i < 50; ++i) {
        HWND next = makeWindow();
        EXPECT_NE(next, first);
        DestroyWindow(next);
    }
}

} // namespace

namespace {

// As the window system reports keys: a modifier key's event carries the state from before
// it, so Ctrl's press says "no Ctrl" and its release says "Ctrl".
void post(HWND window, QEvent::Type type, Qt::Key key, Qt::KeyboardModifiers modifiers) {
    // The event queue takes ownership of the event and deletes it, hence the new.
    QCoreApplication::postEvent(widgetOf(window), new QKeyEvent(type, key, modifiers));
}

// Each key message the loop takes, with Ctrl's state as GetKeyState reads it then.
std::vector<std::string> keyMessagesWithCtrl() {
    // Queued behind the key events already posted, so that the quit message does not end the loop
    // before they are read.
    QMetaObject::invokeMethod(
        qApp, [] { PostQuitMessage(0); }, Qt::QueuedConnection);
    std::vector<std::string> seen;
    MSG message;
    while (GetMessage(&message, nullptr, 0, 0)) {
        if (message.message == WM_KEYDOWN || message.message == WM_KEYUP) {
            // GetKeyState sets the top bit while a key is down, which makes its result negative.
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
    // 17 is Ctrl's key code and 65 that of A. Ctrl counts as down at its own press and as up at
    // its own release, though the modifiers in those two events say the opposite.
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
    // sendEvent delivers at once and leaves the event with the caller, so it may live on the
    // stack.
    QCoreApplication::sendEvent(widgetOf(window), &release);
    EXPECT_GE(GetKeyState(VK_CONTROL), 0);
    DestroyWindow(window);
}

} // namespace
