#pragma once

#include <string>

namespace gssynth {

// The SoundFont to load: the chosen one, else the first installed General MIDI SoundFont.
// Empty when none is installed.
std::string chooseSoundFont(const std::string& chosen);

} // namespace gssynth
