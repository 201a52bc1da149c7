// The program's state records, each kept once for the whole process.
#include "frame/frame_state.h"
#include "frame/patch_state.h"
#include "midi/midi_state.h"
#include "player/player_state.h"

namespace frame {

FrameState& frameState() {
    static FrameState state;
    return state;
}

void resetFrameState() {
    frameState() = FrameState{};
}

PatchState& patchState() {
    static PatchState state;
    return state;
}

void resetPatchState() {
    patchState() = PatchState{};
}

} // namespace frame

namespace midi {

MidiState& midiState() {
    static MidiState state;
    return state;
}

void resetMidiState() {
    midiState() = MidiState{};
}

} // namespace midi

namespace player {

PlayerState& playerState() {
    static PlayerState state;
    return state;
}

void resetPlayerState() {
    playerState() = PlayerState{};
}

} // namespace player
