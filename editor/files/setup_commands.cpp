#include "setup_commands.h"

#include "frame/base/dialog_services.h"
#include "frame/base/patch_state.h"
#include "midi_export.h"
#include "pages/patch_send.h"
#include "setup_import.h"
#include "whole_file.h"

#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace files {
namespace {

constexpr unsigned kMessageCannotOpenSetUp = 2046;

// Huge files, folders, devices and pipes are refused unread.
std::optional<std::vector<std::uint8_t>> readSetUpFile(const std::string& path) {
    WholeFile file = readWholeFile(path, kMaxSetUpFileSize);
    if (file.fault == ReadFault::None) {
        return std::move(file.bytes);
    }
    frame::showMessage(frame::MessageKind::Error, file.fault == ReadFault::TooLong
                                                      ? kMessageSetUpTooLarge
                                                      : kMessageCannotOpenSetUp);
    return std::nullopt;
}

} // namespace

bool importSetUpFile(const std::string& path) {
    const auto bytes = readSetUpFile(path);
    if (!bytes) {
        return false;
    }
    const ImportResult result = importSetUp(frame::patchState().patchStore, *bytes);
    if (result.message == kMessageNothingImported) {
        frame::showCountedMessage(frame::MessageKind::Error, kMessageNothingImported,
                                  {result.skipped});
        return false;
    }
    if (result.message != 0) {
        frame::showMessage(frame::MessageKind::Error, static_cast<unsigned>(result.message));
        return false;
    }
    frame::patchState().patchDirty = true;
    pages::patchChanged();
    frame::showCountedMessage(frame::MessageKind::Information, kMessageSetUpImported,
                              {result.applied, result.skipped});
    return true;
}

bool exportMidiFile(const std::string& path) {
    if (!replaceFile(path, midiFileBytes(frame::patchState().patchStore))) {
        frame::showMessage(frame::MessageKind::Error, kMessageCannotWriteMidiFile);
        return false;
    }
    return true;
}

} // namespace files
