#include "setup_commands.h"

#include "frame/dialog_services.h"
#include "frame/patch_state.h"
#include "midi_export.h"
#include "pages/patch_send.h"
#include "setup_import.h"
#include "whole_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>
#include <vector>

namespace files {
namespace {

constexpr unsigned kMessageCannotOpenSetUp = 2046;

std::optional<std::vector<std::uint8_t>> readSetUpFile(const std::string& path) {
    std::error_code error;
    const std::uintmax_t size = std::filesystem::file_size(path, error);
    if (error) {
        frame::showMessage(frame::MessageKind::Error, kMessageCannotOpenSetUp);
        return std::nullopt;
    }
    if (size > kMaxSetUpFileSize) {
        frame::showMessage(frame::MessageKind::Error, kMessageSetUpTooLarge);
        return std::nullopt;
    }
    auto bytes = readWholeFile(path);
    if (!bytes) {
        frame::showMessage(frame::MessageKind::Error, kMessageCannotOpenSetUp);
    }
    return bytes;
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
