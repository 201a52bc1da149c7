/*
 * Runs a modal dialog that edits the caller's string in place. The string's address travels as the
 * dialog's creation parameter into its extra bytes, and the handler for OK writes the typed text
 * through it. Cancel leaves the string untouched.
 */
#include "setup/directory_dialog.h"

#include "platform/controls.h"
#include "setup/install_dir.h"
#include "setup/setup_templates.h"

#include <vector>

namespace setup {
namespace {

// Where the dialog keeps the caller's installDir among a dialog's extra bytes.
constexpr int installDirOffset = 8;

// Valid only after WM_INITDIALOG has stored the address, and only while askInstallDir is running,
// since the string belongs to its caller.
std::string& installDirOf(HWND dialog) {
    return *reinterpret_cast<std::string*>(GetWindowLongPtr(dialog, installDirOffset));
}

void takeTypedDirectory(HWND dialog) {
    // One byte more than the limit leaves room for the terminating zero: 66 bytes for 65
    // characters.
    std::vector<char> typed(installDirMaxLength + 1);
    GetDlgItemText(dialog, IDC_INSTALLDIR, typed.data(), static_cast<int>(typed.size()));
    installDirOf(dialog) = typed.data();
}

BOOL directoryDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        SetWindowLongPtr(dialog, installDirOffset, lParam);
        placeSetupDialog(dialog);
        // The limit is the buffer's, so that what is typed is never cut.
        SendDlgItemMessage(dialog, IDC_INSTALLDIR, EM_LIMITTEXT, installDirMaxLength, 0);
        SetDlgItemText(dialog, IDC_INSTALLDIR, defaultInstallDir().c_str());
        return TRUE;
    case WM_COMMAND:
        switch (LOWORD(static_cast<LPARAM>(wParam))) {
        case IDOK:
            // The text must be read before EndDialog, while the edit control can still be asked
            // for it.
            takeTypedDirectory(dialog);
            EndDialog(dialog, IDOK);
            return TRUE;
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDC_INSTALLDIR:
            if (HIWORD(lParam) == EN_CHANGE) {
                // OK is available only while the field holds text, so an empty directory cannot be
                // confirmed.
                EnableWindow(GetDlgItem(dialog, IDOK),
                             GetWindowTextLength(GetDlgItem(dialog, IDC_INSTALLDIR)) > 0);
            }
            return TRUE;
        default:
            return FALSE;
        }
    default:
        return FALSE;
    }
}

} // namespace

bool askInstallDir(HINSTANCE instance, std::string& installDir) {
    const int result =
        DialogBoxIndirectParam(instance, &directoryTemplate, nullptr, directoryDialogProc,
                               reinterpret_cast<LPARAM>(&installDir));
    return result == IDOK;
}

} // namespace setup
