// The default dialog handling and keyboard navigation of modeless dialogs.
#include "../key_capture.h"
#include "../window_object.h"
#include "dialog_state.h"
#include "platform/controls.h"

namespace platform {
namespace {

// Climbs from the window through its parents. The dialog is compared before the style test, so it
// counts as its own member, while the climb stops at any other window that is no child, such as a
// popup the dialog owns.
bool belongsTo(HWND window, HWND dialog) {
    for (HWND at = window; at != nullptr; at = GetParent(at)) {
        if (at == dialog)
            return true;
        WindowObject* record = windowRecord(at);
        if (record == nullptr || (record->style & WS_CHILD) == 0)
            return false;
    }
    return false;
}

// Rounds halves away from zero: -5 * 6 / 4 is -7.5 and gives (-30 - 2) / 4 = -8.
int mulDiv(int value, int numerator, int denominator) {
    long long product = static_cast<long long>(value) * numerator;
    return static_cast<int>((product + (product >= 0 ? denominator / 2 : -denominator / 2)) /
                            denominator);
}

} // namespace
} // namespace platform

LRESULT DefDlgProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    WindowObject* record = platform::windowRecord(dialog);
    if (record == nullptr)
        return 0;
    DialogState* state = record->dialog;
    if (state != nullptr && state->procedure != nullptr) {
        BOOL handled = state->procedure(dialog, message, wParam, lParam);
        // FALSE normally asks for the default handling below, but for WM_INITDIALOG it is an
        // answer of its own, telling createDialog to leave the focus alone.
        if (handled != FALSE || message == WM_INITDIALOG)
            return handled;
    }
    switch (message) {
    case WM_INITDIALOG:
        return TRUE;
    case WM_CLOSE: {
        HWND cancel = GetDlgItem(dialog, IDCANCEL);
        // Closing acts like pressing Cancel and destroys nothing itself; the procedure has to end
        // the dialog on IDCANCEL. A disabled Cancel button blocks closing.
        if (cancel == nullptr || IsWindowEnabled(cancel))
            SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
        return 0;
    }
    case WM_SYSCOMMAND:
        // The low four bits are reserved for the system and masked off. DialogWidget's closeEvent
        // enters here, and the request goes on as WM_CLOSE and then as IDCANCEL.
        if ((wParam & 0xFFF0) == SC_CLOSE)
            SendMessage(dialog, WM_CLOSE, 0, 0);
        return 0;
    default:
        return DefWindowProc(dialog, message, wParam, lParam);
    }
}

BOOL IsDialogMessage(HWND dialog, MSG* message) {
    // FALSE leaves the message to the caller's loop; after TRUE it has been delivered and must not
    // be dispatched again.
    if (message == nullptr || !IsWindow(dialog) || !platform::belongsTo(message->hwnd, dialog))
        return FALSE;
    if (message->inputSerial != 0)
        platform::deliverQueuedKey(*message, true);
    else
        DispatchMessage(message);
    return TRUE;
}

BOOL MapDialogRect(HWND dialog, RECT* rect) {
    WindowObject* record = platform::windowRecord(dialog);
    if (record == nullptr || record->dialog == nullptr || rect == nullptr)
        return FALSE;
    // The same units and rounding as controlRect, applied to each edge: with a baseUnitX of 7, a
    // left edge of 7 becomes 12.
    int x = record->dialog->baseUnitX;
    int y = record->dialog->baseUnitY;
    *rect = RECT{platform::mulDiv(rect->left, x, 4), platform::mulDiv(rect->top, y, 8),
                 platform::mulDiv(rect->right, x, 4), platform::mulDiv(rect->bottom, y, 8)};
    return TRUE;
}
