/*
 * Carries out the commands that open, save, import and export files, and asks about unsaved
 * changes. Commands that let the user choose a file run a file dialog first and hand the chosen
 * path to the files module; a cancelled dialog ends the command with nothing read or written. Save
 * turns to Save As through a WM_COMMAND message to the main window, and askSaveChanges starts a
 * save the same way. The handlers return 1 whether or not the work was done.
 */
#include "file_commands.h"

#include "file_dialogs.h"
#include "files/multi_part_load.h"
#include "files/patch_commands.h"
#include "files/setup_commands.h"
#include "frame_values.h"
#include "multi_part_dialog.h"
#include "path_names.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/window.h"

#include <filesystem>

namespace frame {
namespace {

// Both must match the command numbers in the dispatch table, since they are sent back through it.
constexpr WORD kSaveCommand = 1227;
constexpr WORD kSaveAsCommand = 1228;
constexpr const char* kUntitled = "UNTITLED";

} // namespace

int askSaveChanges() {
    if (!patchDirty) {
        return 0;
    }
    const int answer = MessageBox(nullptr, ".SCD file has changed - save first?", "Zandor!",
                                  MB_ICONQUESTION | MB_YESNOCANCEL | MB_TASKMODAL);
    if (hwndPage) {
        SetFocus(hwndPage);
    }
    if (answer == IDYES) {
        // SendMessage returns after the save has run, so patchDirty already shows the outcome on
        // the next test.
        SendMessage(hwndMain, WM_COMMAND, kSaveCommand, 0);
        // Still changed: the save failed or its dialog was cancelled, and going on would
        // lose the changes the user asked to keep.
        if (patchDirty) {
            return IDCANCEL;
        }
    }
    return answer;
}

void setMainTitle(const char* name) {
    SetWindowText(hwndMain, mainTitleText(name).c_str());
}

LRESULT newCommand(HWND, UINT, WPARAM, WORD, WORD) {
    files::newPatch();
    return 1;
}

LRESULT openCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    // Asked before the file dialog: 0 and IDNO go on to it, IDCANCEL leaves the patch alone.
    if (askSaveChanges() == IDCANCEL) {
        return 1;
    }
    if (!fileOpenDialog(kScdFilter, scdFileNames, "SCD", fileDirectories.szDirSCD, window)) {
        return 1;
    }
    // The current file changes only after a successful load; a refused file leaves later saves
    // going to the old path.
    if (files::openPatchFile(scdFileNames.path, scdFileNames.title)) {
        szCurPatchFile = scdFileNames.path;
    }
    return 1;
}

LRESULT saveCommand(HWND, UINT, WPARAM, WORD, WORD) {
    // A patch without a file of its own still has the placeholder name, so Save becomes Save As.
    if (szCurPatchFile == kUntitled) {
        SendMessage(hwndMain, WM_COMMAND, kSaveAsCommand, 0);
        return 1;
    }
    // The title comes from the current file: the dialog's title buffer may name a file that
    // was chosen since and refused.
    const std::string title = std::filesystem::path(szCurPatchFile).filename().string();
    files::savePatchFile(szCurPatchFile, title.c_str());
    return 1;
}

LRESULT saveAsCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    if (!fileSaveDialog(kScdFilter, scdFileNames, "SCD", fileDirectories.szDirSCD, window)) {
        return 1;
    }
    files::savePatchFile(scdFileNames.path, scdFileNames.title);
    return 1;
}

LRESULT importCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    if (fileOpenDialog(kImportFilter, importFileNames, "SYX", fileDirectories.szDirSCD, window)) {
        files::importSetUpFile(importFileNames.path);
    }
    return 1;
}

LRESULT exportCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    if (fileSaveDialog(kExportFilter, exportFileNames, "MID", fileDirectories.szDirMID, window)) {
        files::exportMidiFile(exportFileNames.path);
    }
    return 1;
}

LRESULT multiPartLoadCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    if (!fileOpenDialog(kMpsFilter, mpsFileNames, "MPS", fileDirectories.szDirMPS, window)) {
        return 1;
    }
    files::loadMultiPartSound(mpsFileNames.path, mpsFileNames.title, window);
    return 1;
}

LRESULT multiPartSaveCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(hInstApp, "MPS", window, FPEDITMPS);
    return 1;
}

} // namespace frame
