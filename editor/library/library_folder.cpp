/*
 * Keeps the library's folder in the program's INI file and runs the dialog that changes it.
 * libraryFolder() reads the stored path, while the dialog starts from LibraryState::folder, which
 * must be filled before it opens. On OK, takeFolder() checks the path, puts it in the state and
 * then stores it.
 */
#include "library_folder.h"

#include "frame/base/frame_state.h"
#include "library/library_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/profile.h"

#include <filesystem>

namespace library {
namespace {

constexpr const char* kProgramFile = "KZQMIDI.INI";
constexpr const char* kProgramSection = "Zandor!";
constexpr const char* kFolderKey = "LibraryDir";

bool takeFolder(HWND dialog) {
    char path[kFolderPathLimit + 1] = {};
    GetDlgItemText(dialog, kFolderEditId, path, sizeof path);
    std::error_code error;
    // A relative path would depend on the working directory. An empty field is not absolute and is
    // refused too. With the error code, is_directory() reports a failure instead of throwing.
    if (!std::filesystem::path(path).is_absolute() || !std::filesystem::is_directory(path, error)) {
        MessageBox(dialog, "Please give the full path of an existing folder.", "Library Folder",
                   MB_OK | MB_ICONHAND);
        return false;
    }
    // Set before the write, so the folder is used for this session even when the INI file cannot
    // be written.
    libraryState().folder = path;
    if (!WritePrivateProfileString(kProgramSection, kFolderKey, path, kProgramFile)) {
        MessageBox(dialog, "The folder is used, but it could not be kept in KZQMIDI.INI.",
                   "Library Folder", MB_OK | MB_ICONASTERISK);
    }
    return true;
}

} // namespace

std::string libraryFolder() {
    char path[kFolderPathLimit + 1] = {};
    GetPrivateProfileString(kProgramSection, kFolderKey,
                            frame::frameState().fileDirectories.szDirSCD.c_str(), path, sizeof path,
                            kProgramFile);
    return path;
}

bool chooseLibraryFolder(HWND owner) {
    // Compared with 1 because DialogBox gives -1 when the dialog cannot be made.
    return DialogBox(frame::frameState().hInstApp, "LibraryFolder", owner, FPLIBRARYFOLDER) == 1;
}

extern "C" BOOL FPLIBRARYFOLDER(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        SendDlgItemMessage(dialog, kFolderEditId, EM_LIMITTEXT, kFolderPathLimit, 0);
        SetDlgItemText(dialog, kFolderEditId, libraryState().folder.c_str());
        return TRUE;
    case WM_COMMAND:
        // When the path is refused the dialog stays open with the text as typed.
        if (wParam == IDOK && takeFolder(dialog)) {
            EndDialog(dialog, 1);
            return TRUE;
        }
        if (wParam == IDCANCEL) {
            EndDialog(dialog, 0);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

} // namespace library
