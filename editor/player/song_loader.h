// Loading a Standard MIDI File into the track table and starting it from its beginning.
#pragma once

#include <string>

namespace player {

constexpr int kMessageCannotStartSong = 1006;
constexpr int kMessageCannotOpenSong = 1034;

// 0, or the number of the message to show as an error. Only while nothing plays: the
// library reads the track blocks that this refills.
int loadMidiFile(const std::string& path);

} // namespace player
