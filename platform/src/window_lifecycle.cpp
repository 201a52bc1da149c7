// Creating and destroying windows, and the messages every window understands.
#include "class_registry.h"
#include "dispatch_depth.h"
#include "fonts.h"
#include "platform/messages.h"
#include "proc_widget.h"
#include "widget_text.h"
#include "window_object.h"

#include <QWidget>
#include <cstring>

namespace platform {
namespace {

// Lists direct children from a copy of the live handles, so callers may destroy windows while
// walking the result. A window without WS_CHILD can also have a parent, but is left out, so it
// outlives that parent.
std::vector<HWND> childrenOf(HWND parent) {
    std::vector<HWND> children;
    for (HWND window : liveWindows()) {
        WindowObject* record = windowRecord(window);
        if (record != nullptr && record->parent == parent && (record->style & WS_CHILD) != 0)
            children.push_back(window);
    }
    return children;
}

// Sends WM_DESTROY to the parent before its children. The children are listed only after the
// parent's handler has run, so those it destroyed itself get no second message.
void sendDestroy(HWND window) {
    WindowObject* record = windowRecord(window);
    if (record == nullptr || record->destroying)
        return;
    // Set before the message goes out: a handler that calls DestroyWindow on this window again
    // then returns at once instead of recursing.
    record->destroying = true;
    SendMessage(window, WM_DESTROY, 0, 0);
    for (HWND child : childrenOf(window))
        sendDestroy(child);
}

// Frees the records depth first, without sending a message; DestroyWindow calls it after
// sendDestroy has told the windows.
void forgetTree(HWND window) {
    for (HWND child : childrenOf(window))
        forgetTree(child);
    forgetWindow(window);
}

} // namespace

// Qt deleted the widget (with its parent, say): the window goes with it. The handle may by
// now belong to a newer window, whose widget is still there.
void forgetDeletedWidget(HWND window, const QObject* widget) {
    WindowObject* record = windowRecord(window);
    if (record != nullptr && static_cast<const QObject*>(record->widget.data()) == widget)
        forgetTree(window);
}

namespace {

// Position and size each count only as a pair. With x at CW_USEDEFAULT, y 40 and a size of 300 by
// 200, the widget is resized but not moved. A zero or negative size leaves the widget's own.
void placeWidget(QWidget* widget, const CREATESTRUCT& create) {
    if (create.x != CW_USEDEFAULT && create.y != CW_USEDEFAULT)
        widget->move(create.x, create.y);
    if (create.cx != CW_USEDEFAULT && create.cy != CW_USEDEFAULT && create.cx > 0 && create.cy > 0)
        widget->resize(create.cx, create.cy);
}

} // namespace
} // namespace platform

HWND CreateWindow(const char* className, const char* windowName, DWORD style, int x, int y,
                  int width, int height, HWND parent, HMENU menu, HINSTANCE instance,
                  void* createParams) {
    platform::WindowClass windowClass;
    // Dialog classes make their windows through the dialog functions only.
    if (!platform::findWindowClass(className, &windowClass) || windowClass.makeWidget == nullptr)
        return nullptr;
    // Only a child needs a live parent; a top-level window may have none.
    if ((style & WS_CHILD) != 0 && !platform::isLiveWindow(parent))
        return nullptr;
    auto* record = new WindowObject;
    record->className = windowClass.name;
    record->procedure = windowClass.fields.lpfnWndProc;
    record->instance = instance;
    record->parent = parent;
    record->style = style;
    record->background = windowClass.fields.hbrBackground;
    // These bytes back GetWindowWord and GetWindowLongPtr. They start as zeros, and a negative
    // cbWndExtra gives none.
    record->extraBytes.assign(static_cast<std::size_t>(std::max(0, windowClass.fields.cbWndExtra)),
                              0);
    // For a child the menu argument carries its control id: a menu value of 101 becomes id 101,
    // which GetDlgItem looks for.
    if ((style & WS_CHILD) != 0)
        record->id = static_cast<int>(reinterpret_cast<std::intptr_t>(menu));
    else
        record->menu = menu;
    // The handle goes live before the widget is made, so that messages sent during creation
    // already find the record and its procedure.
    HWND window = platform::adoptWindow(record);

    // The initializer is positional: height comes before width and y before x. The class name
    // points into the local windowClass, so a procedure must not keep that pointer after
    // CreateWindow returns.
    CREATESTRUCT create{createParams,
                        instance,
                        menu,
                        parent,
                        height,
                        width,
                        y,
                        x,
                        style,
                        windowName,
                        windowClass.name.c_str()};
    // A top-level window gets no parent widget even when it has a parent handle; that handle is
    // kept only in the record.
    QWidget* parentWidget = (style & WS_CHILD) != 0 ? platform::clientWidgetOf(parent) : nullptr;
    QWidget* widget = windowClass.makeWidget(window, create, parentWidget);
    platform::attachWidget(window, widget);
    QObject::connect(widget, &QObject::destroyed,
                     [window](QObject* gone) { platform::forgetDeletedWidget(window, gone); });
    platform::placeWidget(widget, create);
    // The standard controls take their text through their own procedures (prefixes, case).
    if (windowName != nullptr && windowClass.makeWidget == platform::makeProcWidget)
        platform::setWidgetText(widget, QString::fromLocal8Bit(windowName));
    else if (windowName != nullptr)
        SendMessage(window, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(windowName));
    if ((style & WS_DISABLED) != 0)
        widget->setEnabled(false);

    // By now the text, place and enabled state are set, so the handler can read them. An answer of
    // -1 refuses the window: it still gets WM_DESTROY, and the caller gets null.
    if (SendMessage(window, WM_CREATE, 0, reinterpret_cast<LPARAM>(&create)) == -1) {
        DestroyWindow(window);
        return nullptr;
    }
    // The WM_CREATE handler may have destroyed the window without answering -1, so it is looked up
    // again before being shown.
    if ((style & WS_VISIBLE) != 0 && platform::isLiveWindow(window))
        widget->show();
    return window;
}

// Works in three steps: messages while the handles still resolve, then the records, then the
// widget.
BOOL DestroyWindow(HWND window) {
    WindowObject* record = platform::windowRecord(window);
    if (record == nullptr)
        return FALSE;
    if (record->destroying)
        return TRUE;
    platform::sendDestroy(window);
    // Copied out because forgetTree frees the record that holds it.
    QPointer<QWidget> widget = record->widget;
    platform::forgetTree(window);
    if (!widget.isNull()) {
        widget->hide();
        // Deletion waits for the event loop, since this call may come from inside one of the
        // widget's own event handlers.
        widget->deleteLater();
    }
    return TRUE;
}

BOOL IsWindow(HWND window) {
    return platform::isLiveWindow(window) ? TRUE : FALSE;
}

LRESULT SendMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (window == HWND_BROADCAST) {
        // Walks a copy of the handles and looks each one up again, because a procedure may destroy
        // windows that are still to come. Children are skipped.
        for (HWND target : platform::liveWindows()) {
            WindowObject* record = platform::windowRecord(target);
            if (record != nullptr && (record->style & WS_CHILD) == 0)
                SendMessage(target, message, wParam, lParam);
        }
        return 0;
    }
    WindowObject* record = platform::windowRecord(window);
    if (record == nullptr || record->procedure == nullptr)
        return 0;
    return platform::callProcedure(record->procedure, window, message, wParam, lParam);
}

LRESULT DefWindowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = platform::windowRecord(window);
    if (record == nullptr)
        return 0;
    QWidget* widget = record->widget.data();
    switch (message) {
    case WM_CLOSE:
        DestroyWindow(window);
        return 0;
    case WM_SYSCOMMAND:
        // The low four bits are not part of the command: 0xF063 masked with 0xFFF0 is 0xF060,
        // which is SC_CLOSE.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(window, WM_CLOSE, 0, 0);
        return 0;
    case WM_SETTEXT:
        if (widget != nullptr)
            platform::setWidgetText(widget,
                                    QString::fromLocal8Bit(reinterpret_cast<const char*>(lParam)));
        return TRUE;
    // The size in wParam includes the terminator: with 5, the text "Notes" is cut to "Note" and 4
    // is returned.
    case WM_GETTEXT:
        return widget == nullptr
                   ? 0
                   : platform::copyToBuffer(platform::widgetText(widget).toLocal8Bit(),
                                            reinterpret_cast<char*>(lParam),
                                            static_cast<int>(wParam));
    // Counts bytes in the local encoding, not characters, to agree with WM_GETTEXT. A buffer needs
    // one byte more for the terminator.
    case WM_GETTEXTLENGTH:
        return widget == nullptr ? 0 : platform::widgetText(widget).toLocal8Bit().size();
    case WM_SETFONT:
        if (widget != nullptr)
            platform::setWidgetFont(widget, reinterpret_cast<HFONT>(wParam), LOWORD(lParam) != 0);
        return 0;
    case WM_GETFONT:
        return widget == nullptr ? 0 : reinterpret_cast<LRESULT>(platform::widgetFont(widget));
    default:
        return 0;
    }
}
