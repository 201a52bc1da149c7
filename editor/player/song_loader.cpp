#include "player/song_loader.h"

#include "frame/frame_values.h"
#include "player/midi_file_reader.h"
#include "player/playback.h"
#include "player/song_state.h"

#include <fstream>

namespace player {

int loadMidiFile(const std::string& path) {
    songLoaded = false;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return kMessageCannotOpenSong;
    }
    const int result = readSong(file, songHeader, frame::trackTable);
    file.close();
    if (result != 0) {
        return result;
    }
    resumePosition = 0;
    if (!playSong()) {
        return kMessageCannotStartSong;
    }
    songLoaded = true;
    return 0;
}

} // namespace player
