#include "player/song_loader.h"

#include "player/midi_file_reader.h"
#include "player/playback.h"
#include "player/player_state.h"

#include <fcntl.h>
#include <fstream>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

// Only a regular file is read: a pipe with no writer would block the open, and a device
// such as /dev/zero never ends. The check opens without blocking.
bool isRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return regular;
}

} // namespace

int loadMidiFile(const std::string& path) {
    playerState().songLoaded = false;
    if (!isRegularFile(path)) {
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
    playerState().resumePosition = 0;
    if (!playSong()) {
        return kMessageCannotStartSong;
    }
    playerState().songLoaded = true;
    return 0;
}

} // namespace player
