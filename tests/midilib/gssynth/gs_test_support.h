#pragma once

#include "gssynth/gs_synth.h"

#include <cstdint>
#include <vector>

namespace gstest {

using Bytes = std::vector<std::uint8_t>;

inline constexpr const char* kTimGm6mb = "/usr/share/sounds/sf2/TimGM6mb.sf2";
inline constexpr int kSampleRate = 44100;

// A GS data set, checksum included.
Bytes dataSet(std::uint8_t high, std::uint8_t mid, std::uint8_t low, const Bytes& data,
              std::uint8_t deviceId = 0x10);
Bytes partSet(int block, std::uint8_t low, const Bytes& data);
Bytes matrixSet(int block, std::uint8_t low, const Bytes& data);
Bytes gsReset();

Bytes noteOn(int channel, int key, int velocity = 100);
Bytes noteOff(int channel, int key);
Bytes controlChange(int channel, int controller, int value);
Bytes programChange(int channel, int program);

// The synthesizer the tests run: TimGM6mb, no audio device, fixed sample rate.
gssynth::GsSynthConfig offlineConfig();

struct SoundingVoice {
    int channel;
    int key;
    int velocity;
};
// The voices that are on (not released) in FluidSynth, one per channel and key.
std::vector<SoundingVoice> soundingVoices(fluid_synth_t* synth);

struct Stereo {
    std::vector<float> left;
    std::vector<float> right;
};
Stereo render(gssynth::GsSynth& synth, double seconds);
double rms(const std::vector<float>& samples);
double rms(const Stereo& sound);
// The fundamental of a steady tone, by autocorrelation, in Hz.
double pitchHz(const std::vector<float>& samples);

} // namespace gstest
