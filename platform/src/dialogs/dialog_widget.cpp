#include "dialog_widget.h"

#include "../window_canvas.h"
#include "dialog_state.h"
#include "platform/dialogs.h"
#include "platform/messages.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QVBoxLayout>

namespace platform {

namespace {

// The client area of a dialog: below its menu bar, where its controls and painting go.
class ClientArea : public QWidget {
public:
    ClientArea(HWND window, QWidget* parent) : QWidget(parent), window_(window) {}

protected:
    void paintEvent(QPaintEvent* event) override {
        paintWindowMessage(window_, this, event->rect());
    }
    // A click on the dialog itself, or on a control that does not take it (a text, a
    // disabled button), reaches the dialog's procedure.
    void mousePressEvent(QMouseEvent* event) override {
        if (event->button() != Qt::LeftButton) {
            QWidget::mousePressEvent(event);
            return;
        }
        const QPoint at = event->position().toPoint();
        SendMessage(window_, WM_LBUTTONDOWN, MK_LBUTTON,
                    MAKELPARAM(static_cast<WORD>(at.x()), static_cast<WORD>(at.y())));
    }

private:
    HWND window_;
};

} // namespace

DialogWidget::DialogWidget(HWND window, QWidget* parent)
    : QDialog(parent), window_(window), client_(new ClientArea(window, this)) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(client_);
    setSizeGripEnabled(false);
}

void DialogWidget::setMenuBarWidget(QMenuBar* bar) {
    layout()->setMenuBar(bar);
}

void DialogWidget::reject() {
    SendMessage(window_, WM_COMMAND, IDCANCEL, 0);
}

void DialogWidget::closeEvent(QCloseEvent* event) {
    event->ignore();
    SendMessage(window_, WM_SYSCOMMAND, SC_CLOSE, 0);
}

// Enter clicks the focused push button, else the default one, else reports IDOK; Escape
// reports IDCANCEL; as the original dialog manager did.
void DialogWidget::keyPressEvent(QKeyEvent* event) {
    if (event->modifiers() != Qt::NoModifier && event->modifiers() != Qt::KeypadModifier) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (event->key() == Qt::Key_Escape) {
        reject();
        return;
    }
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QDialog::keyPressEvent(event);
        return;
    }
    if (auto* focused = qobject_cast<QPushButton*>(focusWidget());
        focused && focused->isEnabled()) {
        focused->click();
        return;
    }
    for (QPushButton* button : findChildren<QPushButton*>()) {
        if (button->isDefault() && button->isVisible()) {
            if (button->isEnabled())
                button->click();
            return;
        }
    }
    SendMessage(window_, WM_COMMAND, IDOK, 0);
}

} // namespace platform
