/*
 * Loads a multi-part sound in stages: read the file, check it, ask for a place, check the place,
 * then write the values. The patch is written only in the last stage, which is why a refusal at an
 * earlier one needs nothing undone.
 */
#include "multi_part_load.h"

#include "files/multi_part_dialog.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "multi_part_sound.h"
#include "pages/patch_send.h"
#include "platform/dialogs.h"
#include "whole_file.h"

namespace files {
namespace {

bool refuse(unsigned message) {
    frame::showMessage(frame::MessageKind::Error, message);
    return false;
}

} // namespace

bool loadMultiPartSound(const std::string& path, const char* title, HWND owner) {
    // One read serves both the checks and the load, so what is loaded is what was checked.
    const WholeFile file = readWholeFile(path, kMaxMultiPartFileSize);
    if (file.fault == ReadFault::CannotOpen || file.fault == ReadFault::NotAFile) {
        return refuse(kMessageCannotOpenFile);
    }
    // An overlong file is reported as not being a multi-part file, not as one that cannot be
    // opened.
    if (file.fault == ReadFault::TooLong) {
        return refuse(kMessageNotMultiPartFile);
    }
    const std::vector<std::uint8_t>& checked = file.bytes;
    // Both checks and the choice of target blocks use this one record of which Parts are rhythm
    // Parts, so they agree on where the sound fits.
    const PartIsRhythm partIsRhythm = partTypesOf(frame::patchState().patchStore);
    const MultiPartCheck check = checkMultiPartSound(checked, partIsRhythm);
    if (check.message != 0) {
        return refuse(check.message);
    }

    frame::patchState().mplTitle =
        std::string(title) + " is a " + std::to_string(check.count) + "-Part sound";
    frame::patchState().mplRange = "       (" + std::to_string(check.lowestStart) + "-" +
                                   std::to_string(check.highestStart) + ")";
    // Clears the answers of an earlier load before the dialog opens.
    frame::patchState().mplStartPart = -1;
    frame::patchState().mplChannel = -1;
    if (DialogBox(frame::frameState().hInstApp, "MPL", owner, files::FPEDITMPL) == 0) {
        return false;
    }
    // The place is checked after the dialog has closed, so a bad starting Part or channel ends the
    // load with a message instead of returning to the dialog.
    if (const int message = checkPlacement(check, frame::patchState().mplStartPart,
                                           frame::patchState().mplChannel, partIsRhythm);
        message != 0) {
        return refuse(message);
    }

    const gs::PartSelection targets =
        selectTargetBlocks(frame::patchState().mplStartPart, check.count, partIsRhythm);
    loadMultiPartValues(frame::patchState().patchStore, checked, check, targets,
                        frame::patchState().mplChannel, frame::patchState().mplMute);
    pages::patchChanged();
    frame::patchState().patchDirty = true;
    return true;
}

} // namespace files
