/*
 * Keeps undo and redo as snapshots of the whole patch in stream form. The note functions record
 * the current stream in the history; undo and redo fetch a stream from there, and restore reads it
 * back into the live store. What then goes out depends on the kind of step: a parameter step sends
 * just the entries that differ, while a whole-patch step is left to showRestoredPatch.
 */
#include "undo_steps.h"

#include "frame/base/patch_state.h"
#include "gs/byte_stream.h"
#include "gs/entry_order.h"
#include "gs/patch_engine.h"
#include "patch_send.h"

#include <algorithm>

namespace pages {
namespace {

void readStream(const gs::PatchStream& stream) {
    gs::MemoryReader reader(stream);
    gs::PatchOpIo io;
    io.reader = &reader;
    gs::patchOp(frame::patchState().patchStore, gs::PatchOp::ReadCurrent, gs::kAllParams, 0, io);
}

// One data set per entry that the step changed; a single edit is usually one entry.
void sendEntriesChangedSince(gs::PatchStore& before) {
    if (frame::patchState().patchMidi == nullptr) {
        return;
    }
    for (const gs::EntryKey& key : gs::entriesInStreamOrder()) {
        const gs::ParamEntry was = gs::lookupParam(before, key.number, key.block);
        // Looked up after the stream was read back, so `now` holds the restored bytes, and those
        // are what is sent.
        const gs::ParamEntry now =
            gs::lookupParam(frame::patchState().patchStore, key.number, key.block);
        if (!std::equal(was.current.begin(), was.current.end(), now.current.begin())) {
            frame::patchState().patchMidi->sendEditedEntry(
                {frame::patchState().patchStore.deviceId, now.address, now.defaults, now.current});
        }
    }
}

void restore(const gs::StepToRestore& step) {
    // A full copy, taken before readStream overwrites the store; without it there would be nothing
    // to compare the restored entries with.
    gs::PatchStore before = frame::patchState().patchStore;
    readStream(*step.stream);
    // Compared by content, so undoing back to the saved patch clears the dirty mark, and redoing
    // away from it sets it again.
    frame::patchState().patchDirty = *step.stream != frame::patchState().savedPatch;
    if (step.kind == gs::StepKind::WholePatch) {
        showRestoredPatch(true);
        return;
    }
    sendEntriesChangedSince(before);
    showRestoredPatch(false);
}

} // namespace

gs::PatchStream currentPatchStream() {
    gs::MemoryWriter writer;
    gs::PatchOpIo io;
    io.writer = &writer;
    gs::patchOp(frame::patchState().patchStore, gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
    return writer.bytes();
}

void noteParameterStep(int number, int block, bool gesture) {
    // The key of parameter number and block marks edits that belong to one gesture; an edit
    // outside a gesture is recorded without a key.
    gs::recordStep(frame::patchState().history, gs::StepKind::Parameter, currentPatchStream(),
                   gesture ? std::optional(gs::GestureKey{number, block}) : std::nullopt);
}

void endEditGesture() {
    gs::endGesture(frame::patchState().history);
}

void noteWholePatchStep() {
    gs::recordStep(frame::patchState().history, gs::StepKind::WholePatch, currentPatchStream());
}

void noteSavedPatch() {
    frame::patchState().savedPatch = currentPatchStream();
}

void forgetSteps() {
    frame::patchState().history = {};
}

LRESULT undoCommand(HWND, UINT, WPARAM, WORD, WORD) {
    // With no step to go back to, the patch stays untouched and the command still returns 1.
    if (const auto step = gs::undoStep(frame::patchState().history)) {
        restore(*step);
    }
    return 1;
}

LRESULT redoCommand(HWND, UINT, WPARAM, WORD, WORD) {
    if (const auto step = gs::redoStep(frame::patchState().history)) {
        restore(*step);
    }
    return 1;
}

} // namespace pages
