/*
 * Carries out New, Open and Save on the one current patch and keeps its dirty flag, title and
 * saved mark in step. New and Open replace the patch, then refresh the pages and note the saved
 * state last, when the new contents are in place. Save leaves the patch as it is and adds a MIDIEX
 * copy beside the file.
 */
#include "patch_commands.h"

#include "frame/base/dialog_services.h"
#include "frame/base/main_title.h"
#include "frame/base/patch_state.h"
#include "frame/base/path_names.h"
#include "frame/base/save_question.h"
#include "gs/patch_engine.h"
#include "pages/patch_send.h"
#include "pages/undo_steps.h"
#include "patch_file.h"
#include "platform/dialogs.h"
#include "whole_file.h"

namespace files {

void newPatch() {
    if (frame::askSaveChanges() == IDCANCEL) {
        return;
    }
    gs::PatchOpIo io;
    gs::patchOp(frame::patchState().patchStore, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0,
                io);
    frame::patchState().szCurPatchFile = "UNTITLED";
    frame::setMainTitle("UNTITLED");
    frame::patchState().patchDirty = false;
    pages::patchChanged();
    pages::noteSavedPatch();
}

bool openPatchFile(const std::string& path, const char* title) {
    // Anything longer than a patch file is refused unread, as is what is not a file at all.
    const WholeFile file = readWholeFile(path, kPatchFileSize);
    // A file that cannot be opened ends here without a message. Other read faults, such as an
    // overlong file, are shown below as not being a patch file.
    if (file.fault == ReadFault::CannotOpen) {
        return false;
    }
    if (const int message = file.fault == ReadFault::None
                                ? readPatchFile(frame::patchState().patchStore, file.bytes)
                                : kMessageNotPatchFile;
        message != 0) {
        frame::showMessage(frame::MessageKind::Error, message);
        return false;
    }
    frame::setMainTitle(title);
    frame::patchState().patchDirty = false;
    pages::patchChanged();
    pages::noteSavedPatch();
    return true;
}

bool savePatchFile(const std::string& path, const char* title) {
    // Nothing is updated until the write has succeeded, so after a failure the patch still counts
    // as unsaved.
    if (!replaceFile(path, patchFileBytes(frame::patchState().patchStore))) {
        frame::showMessage(frame::MessageKind::Error, kMessageCannotSavePatch);
        return false;
    }
    // Has to be set before writeMidiexCopy, which derives its own path from it: a patch saved as
    // A.DAT gets its copy in A.SYX.
    frame::patchState().szCurPatchFile = path;
    frame::patchState().patchDirty = false;
    pages::noteSavedPatch();
    frame::setMainTitle(title);
    writeMidiexCopy();
    return true;
}

void writeMidiexCopy() {
    const std::string path = frame::replaceExtension(frame::patchState().szCurPatchFile, ".SYX");
    if (!replaceFile(path, midiexBytes(frame::patchState().patchStore))) {
        // Shown as information rather than an error, because the patch file itself is already
        // saved.
        frame::showMessage(frame::MessageKind::Information, kMessageCannotWriteMidiex);
        return;
    }
    // The note about the copy appears after the first successful one only, until the flag is
    // cleared.
    if (!frame::patchState().midiexNoteShown) {
        frame::showMessage(frame::MessageKind::Information, kMessageMidiexSaved);
        frame::patchState().midiexNoteShown = true;
    }
}

} // namespace files
