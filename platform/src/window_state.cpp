// What a window is: its place among the others, its words, text, state and geometry.
#include "platform/messages.h"
#include "text_compare.h"
#include "widget_text.h"
#include "window_frame.h"
#include "window_object.h"

#include <QApplication>
#include <QWidget>
#include <cstring>

namespace platform {
namespace {

// Null stands both for a dead handle and for a live window whose widget is gone, so callers need
// one test for the two.
QWidget* widgetOf(HWND window) {
    WindowObject* record = windowRecord(window);
    return record == nullptr ? nullptr : record->widget.data();
}

// The offset counts bytes, not elements. With 8 extra bytes a two-byte WORD fits at offsets 0 to
// 6; at 7 it would end at 9, so the read gives zero, as it does for a negative offset or a dead
// handle.
template <typename Value> Value readExtra(HWND window, int offset) {
    WindowObject* record = windowRecord(window);
    Value value{};
    if (record == nullptr || offset < 0 ||
        static_cast<std::size_t>(offset) + sizeof(Value) > record->extraBytes.size())
        return value;
    // Copied bytewise because the offset need not be aligned for the type.
    std::memcpy(&value, record->extraBytes.data() + offset, sizeof(Value));
    return value;
}

// Returns the value it replaces. A refused write gives zero, which a caller cannot tell from a
// previous value of zero.
template <typename Value> Value writeExtra(HWND window, int offset, Value value) {
    WindowObject* record = windowRecord(window);
    if (record == nullptr || offset < 0 ||
        static_cast<std::size_t>(offset) + sizeof(Value) > record->extraBytes.size())
        return Value{};
    Value previous{};
    std::memcpy(&previous, record->extraBytes.data() + offset, sizeof(Value));
    std::memcpy(record->extraBytes.data() + offset, &value, sizeof(Value));
    return previous;
}

} // namespace
} // namespace platform

// For a window without WS_CHILD this is the parent passed at its creation, though its widget is
// not inside that parent's.
HWND GetParent(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? nullptr : record->parent;
}

// Searches direct children only, and the first match wins when ids repeat. The WS_CHILD test
// matters for id 0, which top-level windows keep because their menu argument is not an id.
HWND GetDlgItem(HWND parent, int id) {
    for (HWND window : platform::liveWindows()) {
        WindowObject* record = platform::windowRecord(window);
        if (record != nullptr && record->parent == parent && (record->style & WS_CHILD) != 0 &&
            record->id == id)
            return window;
    }
    return nullptr;
}

int GetDlgCtrlID(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    return record == nullptr ? 0 : record->id;
}

WORD GetWindowWord(HWND window, int offset) {
    return platform::readExtra<WORD>(window, offset);
}
WORD SetWindowWord(HWND window, int offset, WORD value) {
    return platform::writeExtra(window, offset, value);
}
std::intptr_t GetWindowLongPtr(HWND window, int offset) {
    return platform::readExtra<std::intptr_t>(window, offset);
}
std::intptr_t SetWindowLongPtr(HWND window, int offset, std::intptr_t value) {
    return platform::writeExtra(window, offset, value);
}

// Goes through the window's procedure, so a control can treat the text its own way. Null becomes
// an empty string because DefWindowProc converts the pointer as text.
BOOL SetWindowText(HWND window, const char* text) {
    return static_cast<BOOL>(
        SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text == nullptr ? "" : text)));
}

int GetWindowText(HWND window, char* buffer, int size) {
    return static_cast<int>(SendMessage(window, WM_GETTEXT, static_cast<WPARAM>(size),
                                        reinterpret_cast<LPARAM>(buffer)));
}

int GetWindowTextLength(HWND window) {
    return static_cast<int>(SendMessage(window, WM_GETTEXTLENGTH, 0, 0));
}

// The result is the earlier state, not success: TRUE means the window was disabled. Qt also counts
// a widget as disabled while its parent is, so a child can read as disabled without having been
// switched off itself.
BOOL EnableWindow(HWND window, BOOL enable) {
    QWidget* widget = platform::widgetOf(window);
    if (widget == nullptr)
        return FALSE;
    BOOL wasDisabled = widget->isEnabled() ? FALSE : TRUE;
    widget->setEnabled(enable != FALSE);
    return wasDisabled;
}

BOOL IsWindowEnabled(HWND window) {
    QWidget* widget = platform::widgetOf(window);
    return widget != nullptr && widget->isEnabled() ? TRUE : FALSE;
}

// Returns whether the window was visible before, so FALSE is also the normal answer when a hidden
// window is shown.
BOOL ShowWindow(HWND window, int command) {
    QWidget* widget = platform::widgetOf(window);
    if (widget == nullptr)
        return FALSE;
    BOOL wasVisible = widget->isVisible() ? TRUE : FALSE;
    switch (command) {
    case SW_HIDE:
        widget->hide();
        break;
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        widget->showMinimized();
        break;
    case SW_SHOWMAXIMIZED:
        widget->showMaximized();
        break;
    case SW_RESTORE:
        widget->showNormal();
        break;
    // Commands not listed above, SW_SHOW among them, simply show the window.
    default:
        widget->show();
        break;
    }
    return wasVisible;
}

// Qt counts a child as visible only when its ancestors are shown too, and a minimized window still
// counts as visible.
BOOL IsWindowVisible(HWND window) {
    QWidget* widget = platform::widgetOf(window);
    return widget != nullptr && widget->isVisible() ? TRUE : FALSE;
}

BOOL MoveWindow(HWND window, int x, int y, int width, int height, BOOL repaint) {
    QWidget* widget = platform::widgetOf(window);
    if (widget == nullptr)
        return FALSE;
    if (widget->isWindow()) {
        // A top-level window's place and size include the frame the window manager draws.
        QMargins frame = platform::frameMarginsOf(widget);
        // Qt sizes a widget without its frame, so the frame comes off first. With borders of 4 and
        // a title of 24, an outer 400 by 300 leaves 392 by 272. A size smaller than the frame
        // becomes 0.
        QSize client(std::max(0, width - frame.left() - frame.right()),
                     std::max(0, height - frame.top() - frame.bottom()));
        // A dialog's client area keeps the size it is given, below the menu bar: it follows
        // the window, or its controls past the old edge would be cut off.
        if (QWidget* area = platform::clientWidgetOf(window); area != widget) {
            // Measured before the window is resized, while both sizes still belong together. A 300
            // by 200 window with a 300 by 178 area has a chrome of 0 by 22, so a new client size
            // of 392 by 272 gives the area 392 by 250.
            const QSize chrome = widget->size() - area->size();
            area->setFixedSize(std::max(0, client.width() - chrome.width()),
                               std::max(0, client.height() - chrome.height()));
        }
        // Equal minimum and maximum mean a fixed size, which would hold a plain resize back, so
        // the limits themselves are moved.
        if (widget->minimumSize() == widget->maximumSize())
            widget->setFixedSize(client);
        else
            widget->resize(client);
        platform::moveTopLevel(widget, QPoint(x, y));
    } else {
        // A child has no frame, and its x and y count from its parent widget's corner.
        widget->setGeometry(x, y, std::max(0, width), std::max(0, height));
    }
    if (repaint != FALSE)
        widget->update();
    return TRUE;
}

// Gives screen coordinates. Right and bottom lie just past the last pixel, so right minus left is
// the width.
BOOL GetWindowRect(HWND window, RECT* rect) {
    QWidget* widget = platform::widgetOf(window);
    if (widget == nullptr || rect == nullptr)
        return FALSE;
    if (!widget->isWindow()) {
        QPoint topLeft = widget->mapToGlobal(QPoint(0, 0));
        *rect = RECT{topLeft.x(), topLeft.y(), topLeft.x() + widget->width(),
                     topLeft.y() + widget->height()};
        return TRUE;
    }
    // Adds back the frame MoveWindow takes off: a widget 392 wide with borders of 4 reports 400.
    // Passing the result's place and size to MoveWindow thus keeps the window where it is.
    QMargins frame = platform::frameMarginsOf(widget);
    QPoint topLeft = platform::frameTopLeftOf(widget);
    *rect =
        RECT{topLeft.x(), topLeft.y(), topLeft.x() + frame.left() + widget->width() + frame.right(),
             topLeft.y() + frame.top() + widget->height() + frame.bottom()};
    return TRUE;
}

BOOL GetClientRect(HWND window, RECT* rect) {
    // For a dialog with a menu bar this is the area below the bar, the same one that
    // ClientToScreen and ScreenToClient measure from.
    QWidget* widget = platform::clientWidgetOf(window);
    if (widget == nullptr || rect == nullptr)
        return FALSE;
    *rect = RECT{0, 0, widget->width(), widget->height()};
    return TRUE;
}

BOOL ClientToScreen(HWND window, POINT* point) {
    QWidget* widget = platform::clientWidgetOf(window);
    if (widget == nullptr || point == nullptr)
        return FALSE;
    QPoint global = widget->mapToGlobal(QPoint(point->x, point->y));
    *point = POINT{global.x(), global.y()};
    return TRUE;
}

BOOL ScreenToClient(HWND window, POINT* point) {
    QWidget* widget = platform::clientWidgetOf(window);
    if (widget == nullptr || point == nullptr)
        return FALSE;
    QPoint local = widget->mapFromGlobal(QPoint(point->x, point->y));
    *point = POINT{local.x(), local.y()};
    return TRUE;
}

// A dialog passes the focus on to the control that had it last, or to its first one.
HWND SetFocus(HWND window) {
    // Read before the focus moves, since the caller gets the earlier holder, even when the handle
    // is dead and nothing changes.
    HWND previous = GetFocus();
    WindowObject* record = platform::windowRecord(window);
    QWidget* widget = record != nullptr ? record->widget.data() : nullptr;
    if (widget == nullptr)
        return previous;
    // Qt gives keyboard focus only to widgets in the active window, so a top-level window is
    // activated first.
    if (widget->isWindow())
        widget->activateWindow();
    // The dialog branches go in order: the control that last had the focus, else the next widget
    // in the focus chain, else the dialog itself. Testing against the widget itself keeps the
    // dialog from counting as its own control.
    if (record->dialog == nullptr) {
        widget->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* last = widget->focusWidget(); last != nullptr && last != widget) {
        last->setFocus(Qt::OtherFocusReason);
    } else if (QWidget* first = widget->nextInFocusChain(); first != nullptr && first != widget) {
        first->setFocus(Qt::TabFocusReason);
    } else {
        widget->setFocus(Qt::OtherFocusReason);
    }
    return previous;
}

// Qt may focus an inner widget of a control; the search through its ancestors then reports the
// control's window.
HWND GetFocus() {
    return platform::windowOfWidget(QApplication::focusWidget());
}

// A dead handle activates nothing, but the current active window is still returned.
HWND SetActiveWindow(HWND window) {
    HWND previous = GetActiveWindow();
    if (QWidget* widget = platform::widgetOf(window))
        widget->activateWindow();
    return previous;
}

HWND GetActiveWindow() {
    return platform::windowOfWidget(QApplication::activeWindow());
}

// Only schedules painting, so several calls can end in one WM_PAINT. The corners become a place
// and size: left 10, top 20, right 50, bottom 60 is 40 by 40 at (10, 20).
BOOL InvalidateRect(HWND window, const RECT* rect, BOOL) {
    QWidget* widget = platform::widgetOf(window);
    if (widget == nullptr)
        return FALSE;
    if (rect == nullptr)
        widget->update();
    else
        widget->update(
            QRect(rect->left, rect->top, rect->right - rect->left, rect->bottom - rect->top));
    return TRUE;
}

BOOL UpdateWindow(HWND window) {
    QWidget* widget = platform::widgetOf(window);
    if (widget == nullptr)
        return FALSE;
    // Paints before returning, where InvalidateRect leaves it to the event loop.
    widget->repaint();
    return TRUE;
}

// Returns FALSE as soon as the callback does. The handles are a copy taken at the start: windows
// the callback destroys are skipped, and ones it creates are not visited.
BOOL EnumWindows(WNDENUMPROC enumerate, LPARAM lParam) {
    for (HWND window : platform::liveWindows()) {
        WindowObject* record = platform::windowRecord(window);
        if (record != nullptr && (record->style & WS_CHILD) == 0 && !enumerate(window, lParam))
            return FALSE;
    }
    return TRUE;
}

// Returns the first top-level window that passes both tests; a null name matches every window.
HWND FindWindow(const char* className, const char* windowName) {
    for (HWND window : platform::liveWindows()) {
        WindowObject* record = platform::windowRecord(window);
        if (record == nullptr || (record->style & WS_CHILD) != 0)
            continue;
        if (className != nullptr && !platform::sameTextNoCase(record->className, className))
            continue;
        // Unlike the class name, the title must match exactly, case included, in the local
        // encoding.
        if (windowName != nullptr && record->widget != nullptr &&
            platform::widgetText(record->widget).toLocal8Bit() != windowName)
            continue;
        return window;
    }
    return nullptr;
}
