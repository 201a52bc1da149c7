// The frame's state records, each kept once for the whole process.
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"

frame::FrameState& frame::frameState() {
    static FrameState record;
    return record;
}
void frame::resetFrameState() {
    frameState() = {};
}

frame::PatchState& frame::patchState() {
    static PatchState record;
    return record;
}
void frame::resetPatchState() {
    patchState() = {};
}
