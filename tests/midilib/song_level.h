// Renders a song through the built-in synthesizer offline, and through the fluidsynth
// command line with the same SoundFont, and measures what comes out.
#pragma once

#include "gm_song.h"
#include "gssynth/gs_synth.h"

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

namespace midilib::test {

struct Rendered {
    std::vector<float> left;
    std::vector<float> right;
};

// Plays the song's events through the library's song builder, as the sequencer times them,
// rendering between them in blocks of 64 frames; the sound's tail is rendered for `tail`
// seconds after the last event.
Rendered renderThroughSynth(gssynth::GsSynth& synth, const GmSong& song, double tail);

// The same song rendered by the fluidsynth command line; none when it cannot be run.
std::optional<Rendered> renderThroughFluidsynth(const GmSong& song, const std::string& soundFont,
                                                const std::filesystem::path& folder);

struct Level {
    double rmsDb; // of both channels, against full scale
    double peak;  // the largest magnitude, 1 is full scale
    long clipped; // samples at or beyond full scale
};
Level levelOf(const Rendered& sound);

} // namespace midilib::test
