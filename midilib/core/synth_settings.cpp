#include "core/synth_settings.h"

#include "platform/profile.h"

#include <cstdlib>

namespace midilib {

namespace {

// The environment wins, as for the capture file: a test or a single run overrides what
// the user keeps in the INI file.
std::string setting(const char* variable, const char* key) {
    if (const char* value = std::getenv(variable); value != nullptr && *value != '\0') {
        return value;
    }
    char buffer[1024] = {};
    GetPrivateProfileString("MIDI Lib", key, "", buffer, sizeof buffer, "MIDILib.INI");
    return buffer;
}

} // namespace

gssynth::GsSynthConfig readSynthConfig() {
    gssynth::GsSynthConfig config;
    config.soundFont = setting(kSoundFontEnvironmentVariable, "SynthSoundFont");
    config.audioOutput = setting(gssynth::kAudioEnvironmentVariable, "SynthAudio");
    config.wavFile = setting(gssynth::kWavFileEnvironmentVariable, "SynthWavFile");
    return config;
}

} // namespace midilib
