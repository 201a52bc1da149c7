/*
 * Puts library entries on the module for listening while the current patch stays as it is, and
 * makes an entry the current patch on request. LibraryState keeps a copy of what the module holds,
 * and sendToModule() sends the differences from that copy. Edits made elsewhere reach the module
 * too, so audition(), restoreCurrentPatch() and switchAB() call followOtherSends() before they
 * rely on the copy. beginAuditions() must have set the copies first.
 */
#include "library_audition.h"

#include "files/multi_part_load.h"
#include "files/patch_commands.h"
#include "files/setup_commands.h"
#include "files/setup_import.h"
#include "files/whole_file.h"
#include "frame/base/patch_state.h"
#include "frame/base/save_question.h"
#include "gs/patch_difference.h"
#include "library/library_state.h"
#include "library/set_up_patch.h"
#include "platform/message_box.h"

#include <algorithm>

namespace library {
namespace {

// The ports are opened as the last test, so true means they are open and the caller has to close
// them.
bool portsOpen() {
    gs::PatchMidi* midi = frame::patchState().patchMidi;
    return midi != nullptr && midi->midiEnabled() && midi->openMidiPorts();
}

// Both stores are looked up by the same key, so the target has the same layout as the source.
void copyEntry(gs::PatchStore& from, gs::PatchStore& to, const gs::EntryKey& key) {
    const gs::ParamEntry source = gs::lookupParam(from, key.number, key.block);
    const gs::ParamEntry target = gs::lookupParam(to, key.number, key.block);
    std::copy(source.current.begin(), source.current.end(), target.current.begin());
}

// Edits and Undo send each entry they change as they change it; a whole send brings the
// module to the patch.
void followOtherSends() {
    LibraryState& state = libraryState();
    frame::PatchState& patch = frame::patchState();
    if (patch.wholePatchSends != state.wholeSendsSeen) {
        state.moduleHolds = patch.patchStore;
        state.onModule = -1;
    } else {
        // With an entry on the module, an edit of one value from 40 to 64 sends 64; only that
        // value is copied, and the rest of moduleHolds stays the entry's. currentSeen must still
        // be the old patch here.
        for (const gs::EntryKey& key : gs::differingEntries(state.currentSeen, patch.patchStore)) {
            copyEntry(patch.patchStore, state.moduleHolds, key);
        }
    }
    state.currentSeen = patch.patchStore;
    state.wholeSendsSeen = patch.wholePatchSends;
}

void sendToModule(const gs::PatchStore& patch, int onModule) {
    LibraryState& state = libraryState();
    if (portsOpen()) {
        gs::PatchMidi& midi = *frame::patchState().patchMidi;
        // Compares with moduleHolds, which is therefore replaced only after the send.
        gs::sendDifferences(state.moduleHolds, patch, midi, true);
        midi.closeMidiPorts();
    }
    state.moduleHolds = patch;
    state.onModule = onModule;
}

} // namespace

EntryPatch entryPatch(const LibraryEntry& entry) {
    const files::WholeFile file = files::readWholeFile(entry.path, files::kMaxSetUpFileSize);
    if (file.fault != files::ReadFault::None) {
        return {std::nullopt, file.fault == files::ReadFault::TooLong ? "too large for a set-up"
                                                                      : "cannot be read"};
    }
    // The set-up is laid over a copy of the current patch, so what the file does not set keeps its
    // current value. On failure the half-changed copy is dropped.
    gs::PatchStore patch = frame::patchState().patchStore;
    if (applySetUp(entry.kind, file.bytes, patch) != 0) {
        return {std::nullopt, summarizeSetUp(entry.kind, file.bytes).reason};
    }
    return {patch, ""};
}

void beginAuditions() {
    LibraryState& state = libraryState();
    state.moduleHolds = frame::patchState().patchStore;
    state.onModule = -1;
    state.currentSeen = frame::patchState().patchStore;
    state.wholeSendsSeen = frame::patchState().wholePatchSends;
}

// `number` must be a valid index into entries; it is not checked here.
bool audition(int number) {
    LibraryState& state = libraryState();
    followOtherSends();
    const EntryPatch made = entryPatch(state.entries[static_cast<std::size_t>(number)]);
    if (!made.patch) {
        return false;
    }
    sendToModule(*made.patch, number);
    return true;
}

void restoreCurrentPatch() {
    followOtherSends();
    if (libraryState().onModule >= 0) {
        sendToModule(frame::patchState().patchStore, -1);
    }
}

void switchAB(int number) {
    followOtherSends();
    // Tested after followOtherSends(), which sets onModule to -1 when the whole patch was sent.
    // With entry 5 on the module the first call restores the current patch, and the next one puts
    // the entry back.
    if (libraryState().onModule >= 0) {
        restoreCurrentPatch();
    } else if (number >= 0) {
        audition(number);
    }
}

bool useEntry(int number, HWND owner) {
    const LibraryEntry& entry = libraryState().entries[static_cast<std::size_t>(number)];
    bool used = false;
    switch (entry.kind) {
    case SetUpKind::Patch:
        if (frame::askSaveChanges() != IDCANCEL &&
            files::openPatchFile(entry.path, entry.name.c_str())) {
            // Reached only when the file has opened, so a cancelled or failed Open does not change
            // the name here.
            frame::patchState().szCurPatchFile = entry.path;
            used = true;
        }
        break;
    case SetUpKind::Midiex:
    case SetUpKind::MidiFile:
        used = files::importSetUpFile(entry.path);
        break;
    case SetUpKind::MultiPart:
        used = files::loadMultiPartSound(entry.path, entry.name.c_str(), owner);
        break;
    }
    if (used) {
        // The whole-patch send of the change brought the module to the patch.
        beginAuditions();
    }
    return used;
}

} // namespace library
