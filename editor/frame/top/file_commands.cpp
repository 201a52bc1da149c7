/*
 * Carries out the patch, song and multi-part commands. Most of them let a file dialog fill a path
 * and title pair in frameState(), then pass these to the files code; a cancelled dialog ends the
 * command before anything is loaded or written. Save is the exception: it asks nothing and works
 * from patchState().szCurPatchFile, which openChosenPatch sets after a successful load. Every
 * handler returns 1, whether the user went through with it or cancelled.
 */
#include "file_commands.h"

#include "files/multi_part_dialog.h"
#include "files/multi_part_load.h"
#include "files/patch_commands.h"
#include "files/setup_commands.h"
#include "files/song_setup_dialog.h"
#include "frame/base/command_ids.h"
#include "frame/base/file_dialogs.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "frame/base/save_question.h"
#include "platform/dialogs.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/window.h"

#include <filesystem>

namespace frame {
namespace {

// Save takes a current file of exactly this text to mean that the patch has no file yet.
constexpr const char* kUntitled = "UNTITLED";

} // namespace

void openChosenPatch() {
    if (files::openPatchFile(frameState().scdFileNames.path, frameState().scdFileNames.title)) {
        patchState().szCurPatchFile = frameState().scdFileNames.path;
    }
}

LRESULT newCommand(HWND, UINT, WPARAM, WORD, WORD) {
    files::newPatch();
    return 1;
}

LRESULT openCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    // Asked before the file dialog, so Cancel here leaves the names in scdFileNames as they were.
    if (askSaveChanges() == IDCANCEL) {
        return 1;
    }
    if (!fileOpenDialog(kScdFilter, frameState().scdFileNames, "SCD",
                        frameState().fileDirectories.szDirSCD, window)) {
        return 1;
    }
    openChosenPatch();
    return 1;
}

LRESULT saveCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (patchState().szCurPatchFile == kUntitled) {
        // Save As runs through the main window's command dispatch, just as if it had been chosen
        // from the menu.
        SendMessage(frameState().hwndMain, WM_COMMAND, cmd::kSaveAs, 0);
        return 1;
    }
    // The title comes from the current file: the dialog's title buffer may name a file that
    // was chosen since and refused.
    const std::string title =
        std::filesystem::path(patchState().szCurPatchFile).filename().string();
    files::savePatchFile(patchState().szCurPatchFile, title.c_str());
    return 1;
}

LRESULT saveAsCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    if (!fileSaveDialog(kScdFilter, frameState().scdFileNames, "SCD",
                        frameState().fileDirectories.szDirSCD, window)) {
        return 1;
    }
    files::savePatchFile(frameState().scdFileNames.path, frameState().scdFileNames.title);
    return 1;
}

LRESULT importCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    FrameState& state = frameState();
    // Import shares the patch directory szDirSCD with Open, but keeps its own file names.
    if (fileOpenDialog(kImportFilter, state.importFileNames, "SYX", state.fileDirectories.szDirSCD,
                       window)) {
        files::importSetUpFile(state.importFileNames.path);
    }
    return 1;
}

LRESULT exportCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    FrameState& state = frameState();
    if (fileSaveDialog(kExportFilter, state.exportFileNames, "MID", state.fileDirectories.szDirMID,
                       window)) {
        files::exportMidiFile(state.exportFileNames.path);
    }
    return 1;
}

LRESULT putSetUpIntoSongCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    FrameState& state = frameState();
    if (!fileOpenDialog(kSongFilter, state.songFileNames, "MID", state.fileDirectories.szDirMID,
                        window)) {
        return 1;
    }
    const std::string offered = files::songWithSetUpName(state.songFileNames.path);
    FileNames& output = state.songOutputFileNames;
    // Clearing the names first supplies the closing zero, because std::string::copy does not write
    // one.
    output = {};
    // A name of kFileNameBuffer characters or more is not offered and the field stays empty; a
    // shorter one leaves room for the closing zero.
    if (offered.size() < kFileNameBuffer) {
        offered.copy(output.path, offered.size());
    }
    // The save dialog gets the folder of the offered name in a local string, not the configured
    // szDirMID.
    std::string directory = std::filesystem::path(offered).parent_path().string();
    if (!fileSaveDialog(kExportFilter, output, "MID", directory, window)) {
        return 1;
    }
    // Nothing is written until this third dialog returns 1, and replaceSongSetUpChosen() is read
    // only after that.
    if (DialogBox(state.hInstApp, "SongSetUp", window, files::FPSONGSETUP) == 1) {
        files::putSetUpIntoSongFile(state.songFileNames.path, output.path,
                                    files::replaceSongSetUpChosen());
    }
    return 1;
}

LRESULT multiPartLoadCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    if (!fileOpenDialog(kMpsFilter, frameState().mpsFileNames, "MPS",
                        frameState().fileDirectories.szDirMPS, window)) {
        return 1;
    }
    files::loadMultiPartSound(frameState().mpsFileNames.path, frameState().mpsFileNames.title,
                              window);
    return 1;
}

LRESULT multiPartSaveCommand(HWND window, UINT, WPARAM, WORD, WORD) {
    DialogBox(frameState().hInstApp, "MPS", window, files::FPEDITMPS);
    return 1;
}

} // namespace frame
