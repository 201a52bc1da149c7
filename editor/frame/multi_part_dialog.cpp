/*
 * Runs the two dialogs of a multi-part load. FPEDITMPL shows the title and range held in the files
 * state, then on OK reads the starting Part, the channel and the mute mark back into that state.
 * Its result is 1 when both numbers were read and 0 otherwise, Cancel included. FPEDITMPS takes no
 * input and ends with 0 whichever button closes it.
 */
#include "multi_part_dialog.h"

#include "dialog_services.h"
#include "files/multi_part_load.h"
#include "input_checks.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

namespace frame {
namespace {

void showCentred(HWND dialog) {
    disablePage();
    placeWindow(dialog, Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
}

// Stops at the first number that cannot be read, so mplMute is written after both numbers were
// accepted and otherwise keeps its earlier value.
bool readPlacement(HWND dialog) {
    if (!readSignedNumber(dialog, kMplStartPartId, "Starting Part", files::mplStartPart)) {
        return false;
    }
    if (!readSignedNumber(dialog, kMplChannelId, "Channel", files::mplChannel)) {
        return false;
    }
    files::mplMute = IsDlgButtonChecked(dialog, kMplMuteId) == BST_CHECKED;
    return true;
}

} // namespace

extern "C" BOOL FPEDITMPL(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        SetDlgItemText(dialog, kMplTitleId, files::mplTitle.c_str());
        SetDlgItemText(dialog, kMplRangeId, files::mplRange.c_str());
        CheckDlgButton(dialog, kMplMuteId, BST_CHECKED);
        showCentred(dialog);
        return TRUE;
    }
    if (message != WM_COMMAND) {
        return FALSE;
    }
    switch (wParam) {
    case kMplMuteId:
        // The procedure flips the mark itself, from the state the button has at the click.
        CheckDlgButton(dialog, kMplMuteId,
                       IsDlgButtonChecked(dialog, kMplMuteId) == BST_CHECKED ? BST_UNCHECKED
                                                                             : BST_CHECKED);
        return TRUE;
    case IDOK: {
        const bool read = readPlacement(dialog);
        // Undoes the disablePage of showCentred; both ways out of the dialog have to do this.
        enablePage();
        EndDialog(dialog, read ? 1 : 0);
        return TRUE;
    }
    case IDCANCEL:
        enablePage();
        EndDialog(dialog, 0);
        return TRUE;
    default:
        return FALSE;
    }
}

extern "C" BOOL FPEDITMPS(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        placeWindow(dialog, Placement::ScreenCentre);
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        EndDialog(dialog, 0);
        return TRUE;
    }
    return FALSE;
}

} // namespace frame
