// Scroll bars. As on the original platform the bar does not move itself: it reports what
// the user did and shows the position the program sets.
#include "../window_object.h"
#include "control_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QMouseEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyleOptionFocusRect>

namespace platform {
namespace {

struct ActionRow {
    int action;
    WORD code;
};

// Dragging has no row here, so onAction passes over it; the sliderMoved and sliderReleased
// handlers report it.
constexpr ActionRow actionRows[] = {
    {QAbstractSlider::SliderSingleStepSub, SB_LINEUP},
    {QAbstractSlider::SliderSingleStepAdd, SB_LINEDOWN},
    {QAbstractSlider::SliderPageStepSub, SB_PAGEUP},
    {QAbstractSlider::SliderPageStepAdd, SB_PAGEDOWN},
    {QAbstractSlider::SliderToMinimum, SB_TOP},
    {QAbstractSlider::SliderToMaximum, SB_BOTTOM},
};

struct KeyRow {
    int key;
    WORD code;
};

// Left and Up share a code, as do Right and Down, because the message itself, WM_HSCROLL or
// WM_VSCROLL, tells the direction.
constexpr KeyRow keyRows[] = {
    {Qt::Key_Left, SB_LINEUP},   {Qt::Key_Up, SB_LINEUP},     {Qt::Key_Right, SB_LINEDOWN},
    {Qt::Key_Down, SB_LINEDOWN}, {Qt::Key_PageUp, SB_PAGEUP}, {Qt::Key_PageDown, SB_PAGEDOWN},
    {Qt::Key_Home, SB_TOP},      {Qt::Key_End, SB_BOTTOM},
};

void report(HWND window, WORD code, int position) {
    WindowObject* record = windowRecord(window);
    if (record == nullptr || record->parent == nullptr)
        return;
    // The bar's own style picks the message. The code is alone in wParam, while lParam has the
    // position in its low word and the control's id in its high word.
    UINT message = (record->style & SBS_VERT) != 0 ? WM_VSCROLL : WM_HSCROLL;
    SendMessage(record->parent, message, code,
                MAKELPARAM(static_cast<WORD>(position), static_cast<WORD>(record->id)));
}

class ScrollBarWidget : public QScrollBar {
public:
    ScrollBarWidget(HWND window, Qt::Orientation orientation, QWidget* parent)
        : QScrollBar(orientation, parent), window_(window) {
        // With tracking off, a drag moves the thumb but leaves the slider's value alone until the
        // release.
        setTracking(false);
        connect(this, &QAbstractSlider::actionTriggered, this, &ScrollBarWidget::onAction);
        // Starts from the program's position, so a press and release without movement reports the
        // position unchanged.
        connect(this, &QAbstractSlider::sliderPressed, this, [this] {
            if (WindowObject* record = windowRecord(window_))
                record->control.trackPosition = record->control.scrollPosition;
        });
        // A drag changes trackPosition only; scrollPosition stays as it is until the program sends
        // SBM_SETPOS or SBM_SETRANGE.
        connect(this, &QAbstractSlider::sliderMoved, this, [this](int position) {
            if (WindowObject* record = windowRecord(window_))
                record->control.trackPosition = position;
            report(window_, SB_THUMBTRACK, position);
        });
        connect(this, &QAbstractSlider::sliderReleased, this, [this] {
            WindowObject* record = windowRecord(window_);
            if (record == nullptr)
                return;
            // Dragged from 20 to 55, the bar reports SB_THUMBPOSITION with 55. If the program does
            // not set a new position, the next call puts the thumb back at 20.
            report(window_, SB_THUMBPOSITION, record->control.trackPosition);
            showProgramPosition();
        });
    }

    void showProgramPosition() {
        if (WindowObject* record = windowRecord(window_)) {
            // While the thumb is held, setSliderPosition emits sliderMoved, which would be
            // reported as a further drag by the user. The range goes first because setValue clamps
            // to it.
            QSignalBlocker quiet(this);
            setRange(record->control.scrollMinimum, record->control.scrollMaximum);
            setValue(record->control.scrollPosition);
            setSliderPosition(record->control.scrollPosition);
        }
    }

    // A pressed bar lets go as if the button came up where it is, so that no step repeats
    // while the program waits for the person (a message box, say) or the window lost the mouse.
    void endTracking() {
        if (!pressed_)
            return;
        // The point lies outside the bar, so no part of it is under the pointer. Going through
        // mouseReleaseEvent clears pressed_ and sends the usual SB_ENDSCROLL.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(-1, -1), QPointF(-1, -1),
                            Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
        mouseReleaseEvent(&release);
    }

protected:
    void mousePressEvent(QMouseEvent* event) override {
        // Set before Qt handles the press, since that may already report a step and run the
        // program's handler, from where endTracking must find the bar pressed. Another button
        // pressed meanwhile does not clear it.
        pressed_ = event->button() == Qt::LeftButton || pressed_;
        QScrollBar::mousePressEvent(event);
    }
    void mouseReleaseEvent(QMouseEvent* event) override {
        // Also catches the real release that follows endTracking, so SB_ENDSCROLL is not sent
        // twice for one press.
        if (event->button() != Qt::LeftButton || !pressed_) {
            QScrollBar::mouseReleaseEvent(event);
            return;
        }
        // Cleared first, so that an endTracking called from the program's handler during the
        // release does not start another. Qt's part then sends SB_THUMBPOSITION ahead of
        // SB_ENDSCROLL.
        pressed_ = false;
        QScrollBar::mouseReleaseEvent(event);
        report(window_, SB_ENDSCROLL, 0);
        showProgramPosition();
    }
    bool event(QEvent* event) override {
        // A window losing activation or a bar being disabled may not get the button's release, so
        // the press is ended here.
        if (event->type() == QEvent::WindowDeactivate ||
            (event->type() == QEvent::EnabledChange && !isEnabled()))
            endTracking();
        return QScrollBar::event(event);
    }
    void hideEvent(QHideEvent* event) override {
        endTracking();
        QScrollBar::hideEvent(event);
    }
    // The style draws no focus on a scroll bar; the keys move the focused one, so show which.
    void paintEvent(QPaintEvent* event) override {
        QScrollBar::paintEvent(event);
        if (!hasFocus())
            return;
        QPainter painter(this);
        QStyleOptionFocusRect focus;
        focus.initFrom(this);
        focus.rect = rect().adjusted(1, 1, -1, -1);
        focus.backgroundColor = palette().color(QPalette::Window);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &focus, &painter, this);
    }
    void focusInEvent(QFocusEvent* event) override {
        QScrollBar::focusInEvent(event);
        // paintEvent draws the focus frame according to hasFocus(), so a change of focus needs a
        // repaint.
        update();
    }
    void focusOutEvent(QFocusEvent* event) override {
        QScrollBar::focusOutEvent(event);
        update();
    }
    // The keys of a focused scroll bar, as the original platform gave them codes.
    void keyPressEvent(QKeyEvent* event) override {
        for (const KeyRow& row : keyRows) {
            if (row.key == event->key()) {
                WindowObject* record = windowRecord(window_);
                // Sends the position before the step; the program works out the new one. Qt's
                // handler is skipped for these keys, as it would move the thumb itself.
                report(window_, row.code, record != nullptr ? record->control.scrollPosition : 0);
                showProgramPosition();
                return;
            }
        }
        QScrollBar::keyPressEvent(event);
    }
    void keyReleaseEvent(QKeyEvent* event) override {
        QScrollBar::keyReleaseEvent(event);
        // A held key produces repeated releases, and just the real one ends the scroll.
        if (!event->isAutoRepeat())
            report(window_, SB_ENDSCROLL, 0);
    }

private:
    // Qt emits actionTriggered after moving the slider position but before taking it over as the
    // value, so resetting it here overrides the step. From 20, a step to 21 is reported with 20;
    // if the program answers with SBM_SETPOS 25, the thumb goes to 25, otherwise back to 20.
    void onAction(int action) {
        for (const ActionRow& row : actionRows) {
            if (row.action == action) {
                WindowObject* record = windowRecord(window_);
                report(window_, row.code, record != nullptr ? record->control.scrollPosition : 0);
                // The program's answer decides where the thumb goes.
                if (record != nullptr && windowRecord(window_) != nullptr)
                    setSliderPosition(record->control.scrollPosition);
                return;
            }
        }
    }
    HWND window_;
    bool pressed_ = false;
};

// Gives null for an unknown window and for any other kind of control. The class has no Q_OBJECT,
// so qobject_cast could not tell it from a plain QScrollBar.
ScrollBarWidget* barOf(HWND window) {
    WindowObject* record = windowRecord(window);
    return record == nullptr ? nullptr : dynamic_cast<ScrollBarWidget*>(record->widget.data());
}

} // namespace

void endScrollBarTracking() {
    // Asks each live window, as no list of pressed bars is kept; endTracking returns at once for
    // those not pressed.
    for (HWND window : liveWindows()) {
        if (ScrollBarWidget* bar = barOf(window))
            bar->endTracking();
    }
}

QWidget* makeScrollBar(HWND window, const CREATESTRUCT& create, QWidget* parent) {
    auto* bar = new ScrollBarWidget(
        window, (create.style & SBS_VERT) != 0 ? Qt::Vertical : Qt::Horizontal, parent);
    bar->setFocusPolicy((create.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::NoFocus);
    // Holds until showProgramPosition copies the range from the record.
    bar->setRange(0, 100);
    bar->setValue(0);
    return bar;
}

LRESULT scrollBarProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    ControlState& state = record->control;
    switch (message) {
    case SBM_SETPOS: {
        int previous = state.scrollPosition;
        // Within a range of 0 to 50, a request for 70 gives 50. The caller gets the position from
        // before, and no scroll message goes to the parent.
        state.scrollPosition = std::clamp(static_cast<int>(static_cast<std::intptr_t>(wParam)),
                                          state.scrollMinimum, state.scrollMaximum);
        barOf(window)->showProgramPosition();
        return previous;
    }
    case SBM_GETPOS:
        return state.scrollPosition;
    case SBM_SETRANGE:
        state.scrollMinimum = static_cast<int>(static_cast<std::intptr_t>(wParam));
        // A maximum below the minimum is raised to it, because std::clamp needs its bounds in
        // order. The old position is then pulled into the new range.
        state.scrollMaximum = std::max(state.scrollMinimum, static_cast<int>(lParam));
        state.scrollPosition =
            std::clamp(state.scrollPosition, state.scrollMinimum, state.scrollMaximum);
        // A page is a tenth of the range: 5 for 0 to 50. For 0 to 5 the division gives 0, and max
        // makes it 1.
        barOf(window)->setPageStep(std::max(1, (state.scrollMaximum - state.scrollMinimum) / 10));
        barOf(window)->showProgramPosition();
        return 0;
    case SBM_GETRANGE:
        // Either pointer may be null if the caller wants just one end of the range.
        if (wParam != 0)
            *reinterpret_cast<int*>(wParam) = state.scrollMinimum;
        if (lParam != 0)
            *reinterpret_cast<int*>(lParam) = state.scrollMaximum;
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform

int SetScrollPos(HWND window, int bar, int position, BOOL) {
    // Only scroll bar controls are served: another bar code, or a window that is no scroll bar,
    // gives 0.
    if (bar != SB_CTL || platform::barOf(window) == nullptr)
        return 0;
    // Widening through intptr_t keeps the sign, so a position of -5 is -5 again when scrollBarProc
    // narrows it.
    return static_cast<int>(SendMessage(
        window, SBM_SETPOS, static_cast<WPARAM>(static_cast<std::intptr_t>(position)), 0));
}

int GetScrollPos(HWND window, int bar) {
    if (bar != SB_CTL || platform::barOf(window) == nullptr)
        return 0;
    return static_cast<int>(SendMessage(window, SBM_GETPOS, 0, 0));
}

BOOL SetScrollRange(HWND window, int bar, int minimum, int maximum, BOOL) {
    if (bar != SB_CTL || platform::barOf(window) == nullptr)
        return FALSE;
    SendMessage(window, SBM_SETRANGE, static_cast<WPARAM>(static_cast<std::intptr_t>(minimum)),
                maximum);
    return TRUE;
}

BOOL GetScrollRange(HWND window, int bar, int* minimum, int* maximum) {
    if (bar != SB_CTL || platform::barOf(window) == nullptr)
        return FALSE;
    // The pointers travel as message parameters, and scrollBarProc writes through them before
    // SendMessage returns.
    SendMessage(window, SBM_GETRANGE, reinterpret_cast<WPARAM>(minimum),
                reinterpret_cast<LPARAM>(maximum));
    return TRUE;
}
