// The loaded song: its header values, whether it can be played, and where it came from.
#pragma once

#include "player/midi_file_reader.h"

#include <string>

namespace player {

inline SongHeader songHeader;
// Cleared at the start of every load, set at its successful end.
inline bool songLoaded = false;
// The loaded song, kept so that a failed load can bring it back.
inline std::string songPath;
// The song just chosen in the open dialog.
inline std::string newSongPath;

} // namespace player
