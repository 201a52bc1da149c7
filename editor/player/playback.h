// Playback through MIDILib.DLL. The library plays on its own and reports every stop with a
// posted message; anything that needs the ports or the track blocks waits for that report.
#pragma once

#include "platform/types.h"
#include "player/player_state.h"

#include <cstdint>
#include <span>
#include <vector>

namespace player {

// The song starts again from its beginning: songs repeat until they are paused.
extern const Continuation continueRestart;
extern const Continuation continuePause;

// Runs the action at once when nothing plays; otherwise it runs after the stop. False when
// the stop request was refused (the action is dropped).
bool runWhenStopped(const Continuation& action);
bool stopThen(const Continuation& action);
// Starts the loaded song at resumePosition; true when it plays afterwards.
bool playSong();
// The one routine that starts the library.
bool playTracks(WORD division, DWORD position, std::span<const std::vector<std::uint8_t>> blocks,
                std::span<const std::uint32_t> lengths, const Continuation& continuation);
// The library's stop notification, with the position at which it stopped.
void onPlaybackStopped(DWORD position);
// After Thru was switched: the ports close, and a song stopped for it goes on.
bool resumeAfterThru();
// 0 when the MIDI output can be used now (or a song plays), else the library's error number.
WORD midiStatusCheck();

} // namespace player
