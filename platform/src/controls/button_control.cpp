// Push buttons, check boxes, radio buttons and group boxes.
#include "../window_object.h"
#include "control_classes.h"
#include "platform/controls.h"
#include "platform/messages.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>

namespace platform {
namespace {

DWORD buttonType(HWND window) {
    // The type is read from the record's current style on each call, so a change made by
    // BM_SETSTYLE counts from the next click on.
    return windowRecord(window)->style & BS_TYPEMASK;
}

bool isRadio(DWORD type) {
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

// Stores the state in the record, which BM_GETCHECK answers from, and then makes the widget match.
// Neither setCheckState nor setChecked emits clicked, so setting a check from the program sends no
// BN_CLICKED.
void showCheck(HWND window, UINT check) {
    WindowObject* record = windowRecord(window);
    record->control.check = check;
    if (auto* box = qobject_cast<QCheckBox*>(record->widget.data()))
        box->setCheckState(check == BST_CHECKED         ? Qt::Checked
                           : check == BST_INDETERMINATE ? Qt::PartiallyChecked
                                                        : Qt::Unchecked);
    else if (auto* radio = qobject_cast<QRadioButton*>(record->widget.data()))
        radio->setChecked(check == BST_CHECKED);
}

// The automatic radio buttons that share a group with window: the run of siblings from the
// nearest WS_GROUP control at or before it up to the next WS_GROUP control.
std::vector<HWND> radioGroupOf(HWND window) {
    WindowObject* self = windowRecord(window);
    std::vector<HWND> siblings;
    for (HWND other : liveWindows()) {
        WindowObject* record = windowRecord(other);
        if (record != nullptr && record->parent == self->parent && (record->style & WS_CHILD))
            siblings.push_back(other);
    }
    auto at = std::find(siblings.begin(), siblings.end(), window);
    auto first = at;
    // The walk back stops at a WS_GROUP control or at the first sibling. With siblings A
    // (WS_GROUP), B, C, D (WS_GROUP) and window C, first ends at A and last at D, which leaves A,
    // B and C.
    while (first != siblings.begin() && (windowRecord(*first)->style & WS_GROUP) == 0)
        --first;
    auto last = at + 1;
    while (last != siblings.end() && (windowRecord(*last)->style & WS_GROUP) == 0)
        ++last;
    std::vector<HWND> group;
    for (auto it = first; it != last; ++it) {
        // Other classes and other button types may stand inside the run. They are passed over but
        // do not end it.
        if (windowRecord(*it)->className == self->className &&
            buttonType(*it) == BS_AUTORADIOBUTTON)
            group.push_back(*it);
    }
    return group;
}

// A click on an automatic button changes its state; the others keep theirs until the
// program sets them.
void clicked(HWND window) {
    WindowObject* record = windowRecord(window);
    if (record == nullptr)
        return;
    DWORD type = buttonType(window);
    if (type == BS_AUTORADIOBUTTON) {
        for (HWND other : radioGroupOf(window))
            showCheck(other, other == window ? BST_CHECKED : BST_UNCHECKED);
    } else if (type == BS_AUTOCHECKBOX) {
        // The new state comes from the record, not from the widget, because Qt has already toggled
        // the widget when clicked arrives.
        showCheck(window, record->control.check == BST_CHECKED ? BST_UNCHECKED : BST_CHECKED);
    } else if (type == BS_AUTO3STATE) {
        // The stored value runs 0, 1, 2 and back to 0: unchecked, checked, indeterminate. Qt's own
        // tristate order differs, so showCheck has to overwrite what the click did to the widget.
        showCheck(window, (record->control.check + 1) % 3);
    } else {
        // Writing the stored state back undoes the toggle Qt made by itself.
        showCheck(window, record->control.check);
    }
    // Comes last, so that a parent asking with BM_GETCHECK from its handler gets the new state.
    notifyParent(window, BN_CLICKED);
}

// A push button that, while disabled, passes a press on to its parent window, which sees it
// at that place of its own, as when the click had missed the button.
class PushButton : public QPushButton {
public:
    PushButton(HWND window, QWidget* parent) : QPushButton(parent), window_(window) {}

protected:
    bool event(QEvent* event) override {
        // Qt's buttons accept mouse events even when disabled, so without this override the parent
        // would not see the press. Everything but a left press on a disabled button takes the
        // normal way.
        if (isEnabled() || event->type() != QEvent::MouseButtonPress ||
            static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton ||
            parentWidget() == nullptr)
            return QPushButton::event(event);
        // With the button at (40, 10) in its parent, a press at (5, 3) is sent on as (45, 13).
        const QPoint at =
            mapTo(parentWidget(), static_cast<QMouseEvent*>(event)->position().toPoint());
        SendMessage(GetParent(window_), WM_LBUTTONDOWN, MK_LBUTTON,
                    MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())));
        return true;
    }

private:
    HWND window_;
};

} // namespace

QWidget* makeButton(HWND window, const CREATESTRUCT& create, QWidget* parent) {
    DWORD type = create.style & BS_TYPEMASK;
    QAbstractButton* button = nullptr;
    // A group box is no QAbstractButton, so it returns before the click and focus setup. It lets
    // the mouse through and goes below its present siblings, as it would otherwise cover the
    // controls it frames.
    if (type == BS_GROUPBOX) {
        auto* group = new QGroupBox(parent);
        group->setAttribute(Qt::WA_TransparentForMouseEvents);
        group->lower();
        return group;
    }
    if (isRadio(type)) {
        auto* radio = new QRadioButton(parent);
        // Qt would make all radio buttons under one parent exclusive, without regard to WS_GROUP,
        // and would refuse to uncheck the checked one. radioGroupOf and showCheck do this work
        // instead.
        radio->setAutoExclusive(false);
        button = radio;
    } else if (type == BS_CHECKBOX || type == BS_AUTOCHECKBOX || type == BS_3STATE ||
               type == BS_AUTO3STATE) {
        auto* box = new QCheckBox(parent);
        box->setTristate(type == BS_3STATE || type == BS_AUTO3STATE);
        button = box;
    } else {
        auto* push = new PushButton(window, parent);
        push->setDefault(type == BS_DEFPUSHBUTTON);
        push->setAutoDefault(false);
        button = push;
    }
    if ((create.style & BS_LEFTTEXT) != 0)
        button->setLayoutDirection(Qt::RightToLeft);
    button->setFocusPolicy((create.style & WS_TABSTOP) != 0 ? Qt::StrongFocus : Qt::ClickFocus);
    // The lambda holds the handle and not the record, so each click looks the record up anew and
    // does nothing if it is gone.
    QObject::connect(button, &QAbstractButton::clicked, button, [window] { clicked(window); });
    return button;
}

LRESULT buttonProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = windowRecord(window);
    switch (message) {
    case BM_GETCHECK:
        return record->control.check;
    case BM_SETCHECK:
        showCheck(window, static_cast<UINT>(wParam));
        return 0;
    case BM_CLICK:
        // click() emits the same signal as the mouse, so the state change and BN_CLICKED follow as
        // usual. Qt ignores it on a disabled button, and a group box fails the cast.
        if (auto* button = qobject_cast<QAbstractButton*>(record->widget.data()))
            button->click();
        return 0;
    case BM_SETSTYLE:
        // Replaces just the type bits and keeps the rest of the style. The widget stays the one
        // makeButton chose.
        record->style = (record->style & ~BS_TYPEMASK) | (static_cast<DWORD>(wParam) & BS_TYPEMASK);
        if (auto* push = qobject_cast<QPushButton*>(record->widget.data()))
            push->setDefault((wParam & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

} // namespace platform
