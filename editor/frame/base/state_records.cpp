// The program's state records, each kept once for the whole process.
#include "frame/frame_state.h"
#include "frame/patch_state.h"
#include "midi/midi_state.h"
#include "player/player_state.h"

namespace {

template <typename Record> Record& theRecord() {
    static Record record;
    return record;
}

} // namespace

frame::FrameState& frame::frameState() {
    return theRecord<FrameState>();
}
void frame::resetFrameState() {
    frameState() = {};
}

frame::PatchState& frame::patchState() {
    return theRecord<PatchState>();
}
void frame::resetPatchState() {
    patchState() = {};
}

midi::MidiState& midi::midiState() {
    return theRecord<MidiState>();
}
void midi::resetMidiState() {
    midiState() = {};
}

player::PlayerState& player::playerState() {
    return theRecord<PlayerState>();
}
void player::resetPlayerState() {
    playerState() = {};
}
