/*
 * Runs the dialog that asks whether a song's own set-up is replaced, and keeps the answer in a
 * file-wide variable that callers read after the dialog has ended with 1.
 */
#include "song_setup_dialog.h"

#include "frame/base/dialog_services.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/window.h"

namespace files {
namespace {

bool replaceChosen = true;

} // namespace

bool replaceSongSetUpChosen() {
    return replaceChosen;
}

extern "C" BOOL FPSONGSETUP(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        // The box starts checked at each opening, whatever was chosen before.
        CheckDlgButton(dialog, kSongSetUpReplaceId, BST_CHECKED);
        frame::disablePage();
        frame::placeWindow(dialog, frame::Placement::ScreenCentre);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    }
    if (message != WM_COMMAND || (wParam != IDOK && wParam != IDCANCEL)) {
        return FALSE;
    }
    // Cancel leaves the earlier choice alone.
    if (wParam == IDOK) {
        replaceChosen = IsDlgButtonChecked(dialog, kSongSetUpReplaceId) == BST_CHECKED;
    }
    // Undoes the disabling done when the dialog opened, on either button.
    frame::enablePage();
    EndDialog(dialog, wParam == IDOK ? 1 : 0);
    return TRUE;
}

} // namespace files
