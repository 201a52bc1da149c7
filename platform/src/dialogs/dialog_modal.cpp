// Modal dialogs: their own loop, the owner disabled, the result of EndDialog.
#include "../dispatch_depth.h"
#include "../window_object.h"
#include "dialog_state.h"

#include <QEventLoop>

int DialogBox(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure) {
    return DialogBoxParam(module, templateName, owner, procedure, 0);
}

int DialogBoxParam(HINSTANCE module, const char* templateName, HWND owner, DLGPROC procedure,
                   LPARAM initParam) {
    return DialogBoxIndirectParam(module, platform::findDialogTemplate(module, templateName), owner,
                                  procedure, initParam);
}

int DialogBoxIndirectParam(HINSTANCE module, const DialogTemplate* dialogTemplate, HWND owner,
                           DLGPROC procedure, LPARAM initParam) {
    if (dialogTemplate == nullptr)
        return -1;
    platform::ModalScope modal;
    // Remembers whether the owner was disabled before, so that an owner some outer dialog disabled
    // is not enabled at the end.
    BOOL ownerWasDisabled = owner != nullptr ? EnableWindow(owner, FALSE) : FALSE;
    HWND dialog =
        platform::createDialog(module, *dialogTemplate, owner, procedure, initParam, true);
    int result = -1;
    if (dialog != nullptr) {
        WindowObject* record = platform::windowRecord(dialog);
        DialogState* state = record->dialog;
        // The procedure may call EndDialog during WM_INITDIALOG, before any loop exists; the
        // dialog is then never shown and its result is taken at once.
        if (!state->ended) {
            QEventLoop loop;
            // The loop lives on this stack frame; the QPointer turns null when it is gone, so a
            // later EndDialog does not reach it.
            state->loop = &loop;
            // Qt applies a change of modality only when the window is next shown, so this comes
            // before show.
            record->widget->setWindowModality(Qt::ApplicationModal);
            record->widget->show();
            loop.exec();
        }
        // The window may have been destroyed while the loop ran, so it is looked up afresh and a
        // lost one gives -1.
        result =
            platform::isLiveWindow(dialog) ? platform::windowRecord(dialog)->dialog->result : -1;
        DestroyWindow(dialog);
    }
    if (owner != nullptr && IsWindow(owner) && ownerWasDisabled == FALSE) {
        EnableWindow(owner, TRUE);
        SetActiveWindow(owner);
    }
    return result;
}

BOOL EndDialog(HWND dialog, int result) {
    WindowObject* record = platform::windowRecord(dialog);
    if (record == nullptr || record->dialog == nullptr)
        return FALSE;
    // Only records the end: a modal dialog is destroyed by DialogBoxIndirectParam after its loop
    // quits, and a modeless one is just hidden and remains its creator's to destroy.
    DialogState* state = record->dialog;
    state->ended = true;
    state->result = result;
    if (state->loop != nullptr)
        state->loop->quit();
    else if (!state->modal && record->widget != nullptr)
        record->widget->hide();
    return TRUE;
}
