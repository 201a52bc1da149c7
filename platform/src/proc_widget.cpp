/*
 * Turns Qt's events on a widget into window messages for a program-defined class. RegisterClass
 * stores makeProcWidget as the class's widget factory, and each ProcWidget it makes remembers its
 * window handle. The event handlers pack their data into wParam and lParam and pass them to
 * SendMessage; painting goes through paintWindowMessage instead.
 */
#include "proc_widget.h"

#include "class_registry.h"
#include "key_capture.h"
#include "platform/messages.h"
#include "window_canvas.h"
#include "window_object.h"

#include <QCloseEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QResizeEvent>

namespace platform {
namespace {

// Qt's buttons() gives the state after the event, so on a release the button just let go is
// already missing from the flags.
WPARAM mouseFlags(const QMouseEvent& event) {
    WPARAM flags = 0;
    if (event.buttons().testFlag(Qt::LeftButton))
        flags |= MK_LBUTTON;
    if (event.buttons().testFlag(Qt::RightButton))
        flags |= MK_RBUTTON;
    if (event.modifiers().testFlag(Qt::ShiftModifier))
        flags |= MK_SHIFT;
    if (event.modifiers().testFlag(Qt::ControlModifier))
        flags |= MK_CONTROL;
    return flags;
}

// Each coordinate is cut to 16 bits, x in the low word and y in the high one. A drag left of the
// widget to x = -1 arrives as 0xFFFF, so the receiver must read the words as signed.
LPARAM mousePosition(const QMouseEvent& event) {
    QPoint at = event.position().toPoint();
    return MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y()));
}

class ProcWidget : public QWidget {
public:
    ProcWidget(HWND window, QWidget* parent) : QWidget(parent), window_(window) {
        setAttribute(Qt::WA_OpaquePaintEvent, false);
        // Without tracking, Qt reports moves only while a button is held, and WM_MOUSEMOVE would
        // be missing for plain hovering.
        setMouseTracking(true);
    }

protected:
    void paintEvent(QPaintEvent* event) override {
        paintWindowMessage(window_, this, event->rect());
    }
    void mousePressEvent(QMouseEvent* event) override {
        UINT message = event->button() == Qt::RightButton ? WM_RBUTTONDOWN : WM_LBUTTONDOWN;
        send(message, mouseFlags(*event), mousePosition(*event));
    }
    void mouseDoubleClickEvent(QMouseEvent* event) override {
        // Qt sends this event in place of the second press. A class without CS_DBLCLKS must still
        // see that press, so it gets a plain WM_LBUTTONDOWN.
        bool wantsDouble = (classStyle() & CS_DBLCLKS) != 0;
        send(wantsDouble && event->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : WM_LBUTTONDOWN,
             mouseFlags(*event), mousePosition(*event));
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        UINT message = event->button() == Qt::RightButton ? WM_RBUTTONUP : WM_LBUTTONUP;
        send(message, mouseFlags(*event), mousePosition(*event));
    }
    void mouseMoveEvent(QMouseEvent* event) override {
        send(WM_MOUSEMOVE, mouseFlags(*event), mousePosition(*event));
    }
    void resizeEvent(QResizeEvent* event) override {
        // Width goes in the low word and height in the high one: 640 by 480 becomes 0x01E00280.
        send(WM_SIZE, 0,
             MAKELPARAM(static_cast<WORD>(event->size().width()),
                        static_cast<WORD>(event->size().height())));
    }
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent*) override { send(WM_SETFOCUS, 0, 0); }
    void focusOutEvent(QFocusEvent*) override { send(WM_KILLFOCUS, 0, 0); }
    void changeEvent(QEvent* event) override {
        // Qt sends EnabledChange after the state has changed, so isEnabled() already gives the new
        // value.
        if (event->type() == QEvent::EnabledChange)
            send(WM_ENABLE, isEnabled() ? 1 : 0, 0);
        QWidget::changeEvent(event);
    }
    void closeEvent(QCloseEvent* event) override {
        // Ignoring the event keeps Qt from closing the widget by itself; the close is left to the
        // handling of SC_CLOSE.
        event->ignore();
        send(WM_SYSCOMMAND, SC_CLOSE, 0);
    }

private:
    UINT classStyle() const;
    LRESULT send(UINT message, WPARAM wParam, LPARAM lParam) {
        return SendMessage(window_, message, wParam, lParam);
    }
    HWND window_;
};

// Looked up afresh on each call, and 0 when the window's record or its class is gone, which reads
// as a class with no style bits.
UINT ProcWidget::classStyle() const {
    WindowObject* record = windowRecord(window_);
    WindowClass found;
    if (record == nullptr || !findWindowClass(record->className.c_str(), &found))
        return 0;
    return found.fields.style;
}

void ProcWidget::keyPressEvent(QKeyEvent* event) {
    send(event->modifiers().testFlag(Qt::AltModifier) ? WM_SYSKEYDOWN : WM_KEYDOWN,
         static_cast<WPARAM>(virtualKeyOf(*event)), 1);
}

void ProcWidget::keyReleaseEvent(QKeyEvent* event) {
    send(event->modifiers().testFlag(Qt::AltModifier) ? WM_SYSKEYUP : WM_KEYUP,
         static_cast<WPARAM>(virtualKeyOf(*event)), 1);
}

} // namespace

// With a parent widget, Qt's parent deletes the new one along with itself; without one, the caller
// has to see to its deletion.
QWidget* makeProcWidget(HWND window, const CREATESTRUCT&, QWidget* parentWidget) {
    return new ProcWidget(window, parentWidget);
}

} // namespace platform

// A program's or library's own class: its windows get a procedure widget.
ATOM RegisterClass(const WNDCLASS* windowClass) {
    if (windowClass == nullptr)
        return 0;
    platform::registerSystemClasses();
    return platform::registerWindowClass(*windowClass, platform::makeProcWidget);
}
