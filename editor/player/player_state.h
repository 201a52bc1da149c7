// The player's state: the loaded song, where it goes on, what follows a stop, and the
// fanfare's data.
#pragma once

#include "platform/types.h"
#include "player/midi_file_reader.h"

#include <cstdint>
#include <string>
#include <vector>

namespace player {

// What runs when the library reports that playback has stopped.
struct Continuation {
    void (*run)();
    // The stop position is kept as the place where the song goes on.
    bool keepsStopPosition;
};

struct PlayerState {
    SongHeader songHeader;
    // The song's tracks, freed at exit.
    TrackTable trackTable;
    // The About box's fanfare, freed at exit.
    std::vector<std::uint8_t> fanfareMemory;
    // Cleared at the start of every load, set at its successful end.
    bool songLoaded = false;
    // The loaded song, kept so that a failed load can bring it back.
    std::string songPath;
    // The song just chosen in the open dialog.
    std::string newSongPath;
    // During a load: a song was loaded before the new one was chosen, and comes back if the
    // new one fails.
    bool reloadPrevious = false;
    // Where the next start of the song begins, in the library's stop positions; 0 is the
    // start.
    DWORD resumePosition = 0;
    // Set by every start and by every stop request.
    const Continuation* afterStop = nullptr;
    bool wasPlayingBeforeThru = false;
};

PlayerState& playerState();
// As a fresh program holds it.
void resetPlayerState();

} // namespace player
