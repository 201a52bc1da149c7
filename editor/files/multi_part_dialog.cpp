/*
 * Asks where a multi-part sound should go, passing everything through the shared patch state. The
 * caller sets the title and range texts before opening the dialog and reads the starting Part,
 * channel and mute choice after it ends with 1. The second dialog procedure only shows its window
 * and closes it again.
 */
#include "multi_part_dialog.h"

#include "files/multi_part_load.h"
#include "frame/base/dialog_services.h"
#include "frame/base/input_checks.h"
#include "frame/base/patch_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace files {
namespace {

// Disables the page while the dialog is up, so each way of ending the dialog has to call
// enablePage.
void showCentred(HWND dialog) {
    frame::disablePage();
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
}

// Stops at the first number that cannot be read. The mute choice is stored only when both numbers
// were read.
bool readPlacement(HWND dialog) {
    if (!frame::readSignedNumber(dialog, kMplStartPartId, "Starting Part",
                                 frame::patchState().mplStartPart)) {
        return false;
    }
    if (!frame::readSignedNumber(dialog, kMplChannelId, "Channel",
                                 frame::patchState().mplChannel)) {
        return false;
    }
    frame::patchState().mplMute = IsDlgButtonChecked(dialog, kMplMuteId) == BST_CHECKED;
    return true;
}

} // namespace

extern "C" BOOL FPEDITMPL(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, kMplTitleId, frame::patchState().mplTitle.c_str());
        SetDlgItemText(dialog, kMplRangeId, frame::patchState().mplRange.c_str());
        // Mute starts ticked at each opening, whatever was chosen last time.
        CheckDlgButton(dialog, kMplMuteId, BST_CHECKED);
        showCentred(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (wParam) {
    case kMplMuteId:
        // The tick is switched by hand, which suits a check box that does not switch itself; one
        // that did would be switched twice.
        CheckDlgButton(dialog, kMplMuteId,
                       IsDlgButtonChecked(dialog, kMplMuteId) == BST_CHECKED ? BST_UNCHECKED
                                                                             : BST_CHECKED);
        return TRUE;
    case IDOK: {
        // A number that cannot be read also closes the dialog, with the same result 0 as Cancel.
        const bool read = readPlacement(dialog);
        frame::enablePage();
        EndDialog(dialog, read ? 1 : 0);
        return TRUE;
    }
    case IDCANCEL:
        frame::enablePage();
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

extern "C" BOOL FPEDITMPS(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        frame::placeWindow(dialog, frame::Placement::ScreenCentre);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

} // namespace files
