/*
 * Loads a song file into the player's record and starts it at once. A song counts as loaded only
 * after it has started; any earlier failure returns a message number and leaves songLoaded false.
 */
#include "player/song_loader.h"

#include "midifile/song_tracks.h"
#include "player/midi_file_reader.h"
#include "player/playback.h"
#include "player/player_state.h"

#include <fstream>

namespace player {

int loadMidiFile(const std::string& path) {
    playerState().songLoaded = false;
    if (!midifile::isRegularFile(path)) {
        return kMessageCannotOpenSong;
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return kMessageCannotOpenSong;
    }
    const int result = readSong(file, playerState().songHeader, player::playerState().trackTable);
    file.close();
    if (result != 0) {
        return result;
    }
    // Must precede playSong, which would otherwise start at the previous song's position.
    playerState().resumePosition = 0;
    if (!playSong()) {
        return kMessageCannotStartSong;
    }
    playerState().songLoaded = true;
    return 0;
}

} // namespace player
