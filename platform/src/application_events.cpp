/*
 * Turns application-wide Qt events, a palette change or a change of activation, into messages for
 * the top-level windows, and separately keeps the one handle that the capture calls share.
 * Installing needs the Qt application object to exist, because both the filter and the connection
 * hang on it.
 */
#include "application_events.h"

#include "platform/messages.h"
#include "window_object.h"

#include <QApplication>
#include <QEvent>

namespace platform {
namespace {

void tellTopLevelWindows(UINT message, WPARAM wParam) {
    for (HWND window : liveWindows()) {
        // A procedure called earlier in this loop may have destroyed this window, so the handle is
        // looked up again before use.
        WindowObject* record = windowRecord(window);
        if (record != nullptr && (record->style & WS_CHILD) == 0)
            SendMessage(window, message, wParam, 0);
    }
}

class PaletteWatch : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (receiver == QCoreApplication::instance() &&
            event->type() == QEvent::ApplicationPaletteChange)
            tellTopLevelWindows(WM_SYSCOLORCHANGE, 0);
        // False lets the event travel on to its receiver; true would swallow it.
        return false;
    }
};

} // namespace

void installApplicationEvents() {
    static bool installed = false;
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (installed || application == nullptr)
        return;
    // Set only once an application was found, so a call made too early can be repeated.
    installed = true;
    application->installEventFilter(new PaletteWatch);
    QObject::connect(application, &QGuiApplication::applicationStateChanged, application,
                     [](Qt::ApplicationState state) {
                         tellTopLevelWindows(WM_ACTIVATEAPP,
                                             state == Qt::ApplicationActive ? TRUE : FALSE);
                     });
}

} // namespace platform

namespace {
HWND captured = nullptr;
} // namespace

HWND SetCapture(HWND window) {
    return std::exchange(captured, window);
}

BOOL ReleaseCapture() {
    captured = nullptr;
    return TRUE;
}

HWND GetCapture() {
    // The recorded window may have been destroyed since SetCapture, so a dead handle is reported
    // as null.
    return IsWindow(captured) ? captured : nullptr;
}
