#pragma once

#include "clocked_output.h"

#include <fluidsynth.h>
#include <memory>
#include <string>

namespace gssynth {

struct AudioOutputChoice {
    std::string output; // "none", "auto", "file" or a FluidSynth driver name
    std::string wavFile;
};

// The setting wins over the environment; without either the desktop's sound server plays.
AudioOutputChoice chooseAudioOutput(const std::string& output, const std::string& wavFile);

// What renders the synthesizer's sound once it runs: a FluidSynth driver that calls back
// for each period, or a clock of its own.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

struct StartedOutput {
    std::unique_ptr<AudioOutput> output; // null for "none": the caller renders
    std::string name;                    // the driver that plays, "file", or "none"
    std::string problem;                 // why the chosen output does not play; empty if it does
};

// Starts the chosen output; when it cannot start, a clock renders without sound, so that
// the synthesizer keeps taking messages, and `problem` says why.
StartedOutput startAudioOutput(const AudioOutputChoice& choice, fluid_settings_t* settings,
                               RenderFunction render, double sampleRate);

} // namespace gssynth
