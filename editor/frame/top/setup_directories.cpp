/*
 * Handles the dialog in which the three file directories are edited. Opening it fills the fields
 * from frameState() and disables the page behind it; OK and Cancel enable that page again before
 * closing. OK first measures every field, then copies all of them into frameState(), checks them
 * and writes them out. The dialog ends with 1 after an accepted OK and with 2 after Cancel, while
 * a refused OK leaves it open.
 */
#include "setup_directories.h"

#include "frame/base/configuration.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "resources/resource_ids.h"

#include <cstdio>
#include <string>

namespace frame {
namespace {

constexpr UINT kInvalidDirectories = 1048;

// Ties one directory's controls to its member of FileDirectories, so the loops below can fill,
// measure and read every field without code of their own for each kind.
struct DirectoryField {
    const char* kind;
    int labelId;
    int fieldId;
    std::string FileDirectories::*directory;
};

constexpr DirectoryField kFields[] = {
    {"MID", resources::kMidLabelId, resources::kMidFieldId, &FileDirectories::szDirMID},
    {"SCD", resources::kScdLabelId, resources::kScdFieldId, &FileDirectories::szDirSCD},
    {"MPS", resources::kMpsLabelId, resources::kMpsFieldId, &FileDirectories::szDirMPS},
};

void fillFields(HWND dialog) {
    for (const DirectoryField& field : kFields) {
        char label[32];
        std::snprintf(label, sizeof label, "%s%s", field.kind, " Directory");
        SetDlgItemText(dialog, field.labelId, label);
        SetDlgItemText(dialog, field.fieldId,
                       (frameState().fileDirectories.*field.directory).c_str());
    }
}

// The window's text length leaves out the terminating null, so one more character is reserved for
// it and dropped again by the resize: "/music" needs a buffer of 7 and comes back with size 6. An
// empty field gives an empty string.
std::string fieldText(HWND dialog, int fieldId) {
    std::string text(static_cast<std::size_t>(GetWindowTextLength(GetDlgItem(dialog, fieldId))) + 1,
                     '\0');
    text.resize(static_cast<std::size_t>(
        GetDlgItemText(dialog, fieldId, text.data(), static_cast<int>(text.size()))));
    return text;
}

// A directory holds at most 80 characters; a longer entry is refused as a whole, since a
// shortened path would name another directory.
bool fieldsFit(HWND dialog) {
    for (const DirectoryField& field : kFields) {
        // The first field that is too long ends the check and gets the focus; nothing has been
        // stored by then, so the earlier directories still stand.
        if (fieldText(dialog, field.fieldId).size() > kDirectoryBuffer - 1) {
            const std::string text = std::string("The ") + field.kind +
                                     " Directory is longer than 80 characters--choose a "
                                     "shorter one";
            MessageBox(nullptr, text.c_str(), "Zandor!", MB_ICONHAND | MB_OK | MB_TASKMODAL);
            SetFocus(GetDlgItem(dialog, field.fieldId));
            return false;
        }
    }
    return true;
}

void readFields(HWND dialog) {
    for (const DirectoryField& field : kFields) {
        frameState().fileDirectories.*field.directory = fieldText(dialog, field.fieldId);
    }
}

BOOL confirm(HWND dialog) {
    if (!fieldsFit(dialog)) {
        return TRUE;
    }
    readFields(dialog);
    const bool usable = checkDirectories(frameState().fileDirectories, frameState().szProgramDir);
    // Written whatever the check found, so a refused entry is stored as the program directory.
    writeDirectories();
    if (!usable) {
        showMessage(MessageKind::Error, kInvalidDirectories);
        // Runs the WM_INITDIALOG branch again, so the fields show what frameState() now holds
        // instead of what was typed.
        SendMessage(dialog, WM_INITDIALOG, 0, 0);
        SetFocus(dialog);
        return TRUE;
    }
    enablePage();
    EndDialog(dialog, 1);
    return TRUE;
}

} // namespace

extern "C" BOOL FPSETUPDIRECTORIES(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    if (message == WM_INITDIALOG) {
        fillFields(dialog);
        placeWindow(dialog, Placement::ScreenCentre);
        disablePage();
        ShowWindow(dialog, SW_SHOW);
        return TRUE;
    }
    if (message == WM_COMMAND && wParam == IDOK) {
        return confirm(dialog);
    }
    if (message == WM_COMMAND && wParam == IDCANCEL) {
        enablePage();
        EndDialog(dialog, 2);
        return TRUE;
    }
    return FALSE;
}

} // namespace frame
