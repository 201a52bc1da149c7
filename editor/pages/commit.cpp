/*
 * Carries one edited value from the shared value table into the patch store and, when a MIDI
 * transmission is set, out to the module. An edit runs through commitValue: store and send, spread
 * a rhythm kit, mark the patch changed, record the Undo step, then call the hook that shows the
 * patch elsewhere. The value table holds one block at a time, so a loop over other blocks must end
 * by loading the caller's again.
 */
#include "commit.h"

#include "frame/base/patch_state.h"
#include "gs/patch_engine.h"
#include "undo_steps.h"

namespace pages {
namespace {

// Without a way to MIDI the edit is still written into the patch.
void sendEdited(int number, int block) {
    if (frame::patchState().patchMidi == nullptr) {
        gs::encodeValue(frame::patchState().patchStore, frame::patchState().valueTable, number,
                        block, "");
        return;
    }
    gs::PatchOpIo io;
    io.values = &frame::patchState().valueTable;
    io.transmission = frame::patchState().patchMidi;
    gs::patchOp(frame::patchState().patchStore, gs::PatchOp::SendEdited, number, block, io);
}

} // namespace

void commitValue(int number, int block, bool gesture) {
    sendEdited(number, block);
    if (number == gs::kParamPartType) {
        // Instrument and kit indexes share this parameter, so a new Part type starts at entry 0.
        frame::patchState().valueTable[gs::kParamToneNumber] = 0;
        sendEdited(gs::kParamToneNumber, block);
    }
    shareRhythmKit(number, block);
    frame::patchState().patchDirty = true;
    noteParameterStep(number, block, gesture);
    if (frame::patchState().showPatchElsewhere != nullptr) {
        frame::patchState().showPatchElsewhere();
    }
}

void shareRhythmKit(int number, int block) {
    const int map = frame::patchState().valueTable[gs::kParamPartType];
    if (map == 0 || (number != gs::kParamPartType && number != gs::kParamToneNumber)) {
        return;
    }
    // Read before the loop, because loading each block overwrites the value table.
    const int kit =
        number == gs::kParamPartType ? 0 : frame::patchState().valueTable[gs::kParamToneNumber];
    for (int b = 0; b < gs::kBlockCount; ++b) {
        gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, b);
        if (frame::patchState().valueTable[gs::kParamPartType] == map) {
            frame::patchState().valueTable[gs::kParamToneNumber] = static_cast<std::int16_t>(kit);
            sendEdited(gs::kParamToneNumber, b);
        }
    }
    gs::loadValueTable(frame::patchState().patchStore, frame::patchState().valueTable, block);
}

} // namespace pages
