// Playback through MIDILib.DLL. The library plays on its own and reports every stop with a
// posted message; anything that needs the ports or the track blocks waits for that report.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <span>
#include <vector>

namespace player {

// What runs when the library reports that playback has stopped.
struct Continuation {
    void (*run)();
    // The stop position is kept as the place where the song goes on.
    bool keepsStopPosition;
};

// The song starts again from its beginning: songs repeat until they are paused.
extern const Continuation continueRestart;
extern const Continuation continuePause;

// Where the next start of the song begins, in the library's stop positions; 0 is the start.
inline DWORD resumePosition = 0;
// Set by every start and by every stop request.
inline const Continuation* afterStop = nullptr;
inline bool wasPlayingBeforeThru = false;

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
