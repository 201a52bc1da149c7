// The editor's real start-up on a real X desktop (Xvfb and openbox, started by the test
// program's main): the windows are real X windows that the window manager frames and places,
// and the test's input reaches them as X events through XTEST. The start-up's own boxes are
// answered as in the offscreen tests; after it, message boxes and file dialogs are real.
#pragma once

#include "../frame/editor_fixture.h"
#include "frame/top/start_up.h"
#include "platform/menus.h"
#include "x_desktop.h"

#include <QApplication>
#include <QWidget>

extern XDesktop* theDesktop;

class DesktopTest : public EditorTest {
protected:
    XDesktop& desktop() { return *theDesktop; }

    // The start-up, then the main window mapped and framed by the window manager.
    void startOnDesktop() {
        ASSERT_TRUE(startEditor());
        SetMessageBoxResponder(nullptr);
        SetFileDialogResponder(nullptr);
        ASSERT_TRUE(waitUntilFramed(frame::frameState().hwndMain));
    }

    // The X window Qt made for a top-level window.
    static XWindow xWindowOf(HWND window) {
        QWidget* widget = widgetOf(window);
        return widget == nullptr ? 0 : static_cast<XWindow>(widget->window()->winId());
    }

    bool waitUntilFramed(HWND window) {
        return pumpUntil([&] {
            XWindow x = xWindowOf(window);
            return x != 0 && desktop().cardinals(x, "_NET_FRAME_EXTENTS").size() == 4 &&
                   widgetOf(window)->isVisible();
        });
    }

    // Runs the window system and the queue the way the program's main loop does, until done()
    // holds or the time is up.
    bool pumpUntil(const std::function<bool()>& done, int milliseconds = 5000) {
        HACCEL accelerators = LoadAccelerators(frame::frameState().hInstApp, "Accelerators");
        const auto deadline =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            // PeekMessage runs the window system's events as the loop's fetch does.
            MSG message{};
            while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
                frame::routeLoopMessage(accelerators, message);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return true;
    }

    void pumpFor(int milliseconds) {
        pumpUntil([] { return false; }, milliseconds);
    }

    // The whole window on the screen, frame included, as the window manager shows it.
    ScreenRect framedRect(HWND window) { return desktop().frameRect(xWindowOf(window)); }

    // A point of a control, in screen pixels, from where X shows its top-level window.
    QPoint onScreen(HWND control, QPoint local) {
        QWidget* widget = widgetOf(control);
        ScreenRect client = desktop().clientRect(xWindowOf(control));
        QPoint inWindow = widget->mapTo(widget->window(), local);
        return QPoint(client.left + inWindow.x(), client.top + inWindow.y());
    }

    static RECT windowRect(HWND window) {
        RECT rect{};
        GetWindowRect(window, &rect);
        return rect;
    }
};
