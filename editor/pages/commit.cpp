#include "commit.h"

#include "frame/frame_values.h"
#include "gs/patch_engine.h"
#include "undo_steps.h"

namespace pages {
namespace {

// Without a transmission the edit is still written into the patch.
void sendEdited(int number, int block) {
    if (frame::transmission == nullptr) {
        gs::encodeValue(frame::patchStore, frame::valueTable, number, block, "");
        return;
    }
    gs::PatchOpIo io;
    io.values = &frame::valueTable;
    io.transmission = frame::transmission;
    gs::patchOp(frame::patchStore, gs::PatchOp::SendEdited, number, block, io);
}

} // namespace

void commitValue(int number, int block, bool gesture) {
    sendEdited(number, block);
    if (number == gs::kParamPartType) {
        frame::valueTable[gs::kParamToneNumber] = 0;
        sendEdited(gs::kParamToneNumber, block);
    }
    shareRhythmKit(number, block);
    frame::patchDirty = true;
    noteParameterStep(number, block, gesture);
}

void shareRhythmKit(int number, int block) {
    const int map = frame::valueTable[gs::kParamPartType];
    if (map == 0 || (number != gs::kParamPartType && number != gs::kParamToneNumber)) {
        return;
    }
    const int kit = number == gs::kParamPartType ? 0 : frame::valueTable[gs::kParamToneNumber];
    for (int b = 0; b < gs::kBlockCount; ++b) {
        gs::loadValueTable(frame::patchStore, frame::valueTable, b);
        if (frame::valueTable[gs::kParamPartType] == map) {
            frame::valueTable[gs::kParamToneNumber] = static_cast<std::int16_t>(kit);
            sendEdited(gs::kParamToneNumber, b);
        }
    }
    gs::loadValueTable(frame::patchStore, frame::valueTable, block);
}

} // namespace pages
