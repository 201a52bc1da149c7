/*
 * Connects the set-up import, the MIDI export and the placing of a set-up into a song with the
 * user's files and messages. Each command works on the current patch, reports its own failures and
 * returns false for them, so a caller need not show anything more. Import changes the patch; the
 * other two build their bytes in memory first and then write them out, using the module timing in
 * force for the pauses.
 */
#include "setup_commands.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "midi_export.h"
#include "pages/patch_send.h"
#include "setup_import.h"
#include "song_setup.h"
#include "whole_file.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <utility>
#include <vector>

namespace files {
namespace {

constexpr unsigned kMessageCannotOpenSetUp = 2046;
constexpr unsigned kMessageSongOverItself = 2054;

// Compares the files themselves, not the spelling of their paths, so two routes to one file count
// as the same. If the output does not exist yet the comparison fails with an error code instead of
// an exception and gives false, which lets a new file through.
bool sameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return std::filesystem::equivalent(a, b, error);
}

// Huge files, folders, devices and pipes are refused unread.
std::optional<std::vector<std::uint8_t>> readSetUpFile(const std::string& path) {
    WholeFile file = readWholeFile(path, kMaxSetUpFileSize);
    if (file.fault == ReadFault::None) {
        return std::move(file.bytes);
    }
    frame::showMessage(frame::MessageKind::Error, file.fault == ReadFault::TooLong
                                                      ? kMessageSetUpTooLarge
                                                      : kMessageCannotOpenSetUp);
    // An empty result means that the user has already been told; callers just return.
    return std::nullopt;
}

// The pauses of Setup "Module Timing" in force.
SetUpPauses pausesInForce() {
    const gs::ModuleTiming& timing = frame::frameState().moduleTiming;
    return {static_cast<std::uint32_t>(timing.resetPauseMs),
            static_cast<std::uint32_t>(timing.pauseMs)};
}

} // namespace

bool importSetUpFile(const std::string& path) {
    const auto bytes = readSetUpFile(path);
    if (!bytes) {
        return false;
    }
    const ImportResult result = importSetUp(frame::patchState().patchStore, *bytes);
    // Handled apart from the other refusals because its text takes the number of skipped messages.
    if (result.message == kMessageNothingImported) {
        frame::showCountedMessage(frame::MessageKind::Error, kMessageNothingImported,
                                  {result.skipped});
        return false;
    }
    if (result.message != 0) {
        frame::showMessage(frame::MessageKind::Error, static_cast<unsigned>(result.message));
        return false;
    }
    // An import leaves the current file name alone and marks the patch as changed, since its new
    // contents are not yet in any patch file.
    frame::patchState().patchDirty = true;
    pages::patchChanged();
    frame::showCountedMessage(frame::MessageKind::Information, kMessageSetUpImported,
                              {result.applied, result.skipped});
    return true;
}

bool exportMidiFile(const std::string& path) {
    if (!replaceFile(path, midiFileBytes(frame::patchState().patchStore, pausesInForce()))) {
        frame::showMessage(frame::MessageKind::Error, kMessageCannotWriteMidiFile);
        return false;
    }
    return true;
}

bool putSetUpIntoSongFile(const std::string& song, const std::string& output,
                          bool replaceSongSetUp) {
    const auto bytes = readSetUpFile(song);
    if (!bytes) {
        return false;
    }
    // Checked before anything is written, so the song cannot be replaced by its own output. The
    // song has been read by now, so an unreadable one is reported as such first.
    if (sameFile(song, output)) {
        frame::showMessage(frame::MessageKind::Error, kMessageSongOverItself);
        return false;
    }
    const SongSetUp result =
        putSetUpIntoSong(frame::patchState().patchStore, *bytes, replaceSongSetUp, pausesInForce());
    if (result.message != 0) {
        frame::showMessage(frame::MessageKind::Error, static_cast<unsigned>(result.message));
        return false;
    }
    if (!replaceFile(output, result.bytes)) {
        frame::showMessage(frame::MessageKind::Error, kMessageCannotWriteMidiFile);
        return false;
    }
    // With no lead-in there is no number of beats to report, so a message with two counts is used
    // instead of the one with three.
    if (result.leadInBeats == 0) {
        frame::showCountedMessage(frame::MessageKind::Information, kMessageSetUpPutSongStays,
                                  {result.messagesPut, result.songMessagesLeftOut});
    } else {
        frame::showCountedMessage(
            frame::MessageKind::Information, kMessageSetUpPutIntoSong,
            {result.messagesPut, static_cast<int>(result.leadInBeats), result.songMessagesLeftOut});
    }
    return true;
}

// Keeps the folder and puts "-gs" before the last extension: "song.mid" becomes "song-gs.mid", and
// "a.b.mid" becomes "a.b-gs.mid". The result differs from the song's own name, as
// putSetUpIntoSongFile requires.
std::string songWithSetUpName(const std::string& song) {
    std::filesystem::path path(song);
    const std::string extension = path.extension().string();
    path.replace_filename(path.stem().string() + "-gs" + extension);
    return path.string();
}

} // namespace files
