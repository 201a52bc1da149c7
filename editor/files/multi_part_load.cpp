#include "multi_part_load.h"

#include "frame/dialog_services.h"
#include "frame/frame_values.h"
#include "frame/multi_part_dialog.h"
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
    if (file.fault == ReadFault::TooLong) {
        return refuse(kMessageNotMultiPartFile);
    }
    const std::vector<std::uint8_t>& checked = file.bytes;
    const PartIsRhythm partIsRhythm = partTypesOf(frame::patchStore);
    const MultiPartCheck check = checkMultiPartSound(checked, partIsRhythm);
    if (check.message != 0) {
        return refuse(check.message);
    }

    mplTitle = std::string(title) + " is a " + std::to_string(check.count) + "-Part sound";
    mplRange = "       (" + std::to_string(check.lowestStart) + "-" +
               std::to_string(check.highestStart) + ")";
    mplStartPart = -1;
    mplChannel = -1;
    if (DialogBox(frame::hInstApp, "MPL", owner, frame::FPEDITMPL) == 0) {
        return false;
    }
    if (const int message = checkPlacement(check, mplStartPart, mplChannel, partIsRhythm);
        message != 0) {
        return refuse(message);
    }

    const gs::PartSelection targets = selectTargetBlocks(mplStartPart, check.count, partIsRhythm);
    loadMultiPartValues(frame::patchStore, checked, check, targets, mplChannel, mplMute);
    pages::patchChanged();
    frame::patchDirty = true;
    return true;
}

} // namespace files
