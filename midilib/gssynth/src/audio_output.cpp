#include "audio_output.h"

#include "gssynth/gs_synth.h"

#include <cstdlib>

namespace gssynth {
namespace {

std::string environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

fluid_audio_driver_t* startDriver(const std::string& name, fluid_settings_t* settings,
                                  fluid_synth_t* synth) {
    if (fluid_settings_setstr(settings, "audio.driver", name.c_str()) != FLUID_OK) {
        return nullptr;
    }
    return new_fluid_audio_driver(settings, synth);
}

} // namespace

AudioOutputChoice chooseAudioOutput(const std::string& output, const std::string& wavFile) {
    AudioOutputChoice choice{output, wavFile};
    if (choice.output.empty()) {
        choice.output = environment(kAudioEnvironmentVariable);
    }
    if (choice.output.empty()) {
        choice.output = "auto";
    }
    if (choice.wavFile.empty()) {
        choice.wavFile = environment(kWavFileEnvironmentVariable);
    }
    if (choice.wavFile.empty()) {
        choice.wavFile = "gssynth.wav";
    }
    return choice;
}

fluid_audio_driver_t* startAudioOutput(const AudioOutputChoice& choice, fluid_settings_t* settings,
                                       fluid_synth_t* synth, std::string& started) {
    started = "none";
    if (choice.output == "none") {
        return nullptr;
    }
    if (choice.output == "file") {
        fluid_settings_setstr(settings, "audio.file.name", choice.wavFile.c_str());
        fluid_settings_setstr(settings, "audio.file.type", "wav");
    }
    // PulseAudio is also what a PipeWire desktop serves; JACK only when asked for, as it
    // would take the sound card from the desktop.
    static constexpr const char* kDesktopDrivers[] = {"pulseaudio", "alsa", "sdl2"};
    if (choice.output != "auto") {
        fluid_audio_driver_t* driver = startDriver(choice.output, settings, synth);
        if (driver != nullptr) {
            started = choice.output;
        }
        return driver;
    }
    for (const char* name : kDesktopDrivers) {
        if (fluid_audio_driver_t* driver = startDriver(name, settings, synth)) {
            started = name;
            return driver;
        }
    }
    return nullptr;
}

} // namespace gssynth
