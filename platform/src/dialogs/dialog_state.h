// What a dialog window keeps: its procedure, its font and base units, and how it ends.
#pragma once

#include "platform/dialogs.h"

#include <QEventLoop>
#include <QFont>
#include <QPointer>

struct DialogState {
    DLGPROC procedure = nullptr;
    QFont font;
    int baseUnitX = 1;
    int baseUnitY = 1;
    bool modal = false;
    bool ended = false;
    int result = 0;
    QPointer<QEventLoop> loop;
};

namespace platform {

// Creates the dialog and its controls and sends WM_INITDIALOG; null on failure.
HWND createDialog(HINSTANCE module, const DialogTemplate& dialogTemplate, HWND owner,
                  DLGPROC procedure, LPARAM initParam, bool modal);
const DialogTemplate* findDialogTemplate(HINSTANCE module, const char* name);

// The template's font: the faces of the original dialogs become the installed sans-serif face.
QFont dialogFont(const char* faceName, int pointSize);

} // namespace platform
