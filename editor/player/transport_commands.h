// The MIDI menu's transport commands: Load MIDI File, Play/Pause and Rewind.
#pragma once

#include "platform/types.h"
#include "player/playback.h"
#include "player/player_state.h"

namespace player {

// Loads newSongPath once nothing plays; on failure the previous song is loaded again.
extern const Continuation continueLoad;

LRESULT loadMidiFileCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT playPauseCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);
LRESULT rewindCommand(HWND window, UINT message, WPARAM command, WORD low, WORD high);

} // namespace player
