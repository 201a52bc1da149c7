#pragma once

#include <fluidsynth.h>
#include <string>

namespace gssynth {

struct AudioOutputChoice {
    std::string output; // "none", "auto", "file" or a FluidSynth driver name
    std::string wavFile;
};

// The setting wins over the environment; without either the desktop's sound server plays.
AudioOutputChoice chooseAudioOutput(const std::string& output, const std::string& wavFile);

// Starts the output on `synth`; null for "none" and when no driver could be started.
// `started` receives the name of the driver that plays.
fluid_audio_driver_t* startAudioOutput(const AudioOutputChoice& choice, fluid_settings_t* settings,
                                       fluid_synth_t* synth, std::string& started);

} // namespace gssynth
