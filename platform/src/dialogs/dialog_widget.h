// The Qt dialog behind a dialog window.
#pragma once

#include "platform/window.h"

#include <QDialog>
#include <QMenuBar>

namespace platform {

class DialogWidget : public QDialog {
public:
    // The window handle comes from the caller, and closeEvent, keyPressEvent and reject are
    // overridden.
    DialogWidget(HWND window, QWidget* parent);
    QWidget* clientArea() const { return client_; }
    void setMenuBarWidget(QMenuBar* bar);
    // QDialog hides itself and sets its result through done(), so the empty override keeps Qt's
    // accept() from closing the dialog.
    void done(int) override {}
    void reject() override;

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    HWND window_;
    QWidget* client_;
};

} // namespace platform
