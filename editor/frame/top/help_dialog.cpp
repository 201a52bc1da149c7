/*
 * Runs the Help dialog, which keeps the editor page disabled while it is open. The ReadMe button
 * leaves the dialog open; OK and Cancel both close it with result 1.
 */
#include "help_dialog.h"

#include "frame/base/dialog_services.h"
#include "platform/dialogs.h"
#include "readme_viewer.h"
#include "resources/resource_ids.h"

namespace frame {

extern "C" BOOL FPHELP(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        placeWindow(dialog, Placement::ScreenCentre);
        disablePage();
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == resources::kHelpReadMeId) {
        showReadMe();
        return TRUE;
    }
    if (message == WM_COMMAND && (wParam == IDOK || wParam == IDCANCEL)) {
        // Undoes the disablePage() call made at WM_INITDIALOG.
        enablePage();
        EndDialog(dialog, 1);
        return TRUE;
    }
    return FALSE;
}

} // namespace frame
