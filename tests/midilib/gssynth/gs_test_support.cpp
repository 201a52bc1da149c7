/*
 * Builds MIDI messages as byte vectors, configures a synthesizer without an audio device and
 * measures what it renders. Data sets share one builder that adds the framing and checksum;
 * channel messages are put together directly. A test sends such bytes to a synth, then either
 * lists the voices that are on or passes rendered samples to the level and pitch measurements. The
 * helpers share no state, but the pitch is worked out with kSampleRate, so its samples must come
 * from a synth running at the rate offlineConfig sets.
 */
#include "gs_test_support.h"

#include <algorithm>
#include <cmath>
#include <numeric>
#include <set>
#include <utility>

namespace gstest {

Bytes dataSet(std::uint8_t high, std::uint8_t mid, std::uint8_t low, const Bytes& data,
              std::uint8_t deviceId) {
    Bytes message;
    // Ten bytes go around the data: eight in front, then the checksum and 0xF7.
    message.reserve(data.size() + 10);
    for (std::uint8_t byte : {std::uint8_t{0xF0}, std::uint8_t{0x41}, deviceId, std::uint8_t{0x42},
                              std::uint8_t{0x12}, high, mid, low}) {
        message.push_back(byte);
    }
    message.insert(message.end(), data.begin(), data.end());
    // Starts at index 5, so the sum covers the three address bytes and the data but not the
    // header.
    const int sum = std::accumulate(message.begin() + 5, message.end(), 0);
    // Address, data and checksum add up to a multiple of 128. For gsReset the sum is 64 + 0 + 127
    // + 0 = 191, the remainder 63 and the checksum 65. The outer remainder turns 128 into 0 when
    // the sum is already a multiple, which keeps the byte below 0x80.
    message.push_back(static_cast<std::uint8_t>((128 - sum % 128) % 128));
    message.push_back(0xF7);
    return message;
}

// Blocks 0 to 15 give a middle byte of 0x10 to 0x1F; a block of 16 would land on the addresses
// matrixSet uses.
Bytes partSet(int block, std::uint8_t low, const Bytes& data) {
    return dataSet(0x40, static_cast<std::uint8_t>(0x10 + block), low, data);
}

Bytes matrixSet(int block, std::uint8_t low, const Bytes& data) {
    return dataSet(0x40, static_cast<std::uint8_t>(0x20 + block), low, data);
}

Bytes gsReset() {
    return dataSet(0x40, 0x00, 0x7F, {0x00});
}

// Channels count from 0. The channel is OR-ed into the status byte unmasked, so a value above 15
// would change the kind of message.
Bytes noteOn(int channel, int key, int velocity) {
    return {static_cast<std::uint8_t>(0x90 | channel), static_cast<std::uint8_t>(key),
            static_cast<std::uint8_t>(velocity)};
}

Bytes noteOff(int channel, int key) {
    return {static_cast<std::uint8_t>(0x80 | channel), static_cast<std::uint8_t>(key), 0x40};
}

Bytes controlChange(int channel, int controller, int value) {
    return {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(controller),
            static_cast<std::uint8_t>(value)};
}

Bytes programChange(int channel, int program) {
    return {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(program)};
}

gssynth::GsSynthConfig offlineConfig() {
    gssynth::GsSynthConfig config;
    config.soundFont = kTimGm6mb;
    config.audioOutput = "none";
    config.sampleRate = kSampleRate;
    return config;
}

std::vector<SoundingVoice> soundingVoices(fluid_synth_t* synth) {
    constexpr int kMaxVoices = 256;
    fluid_voice_t* voices[kMaxVoices] = {};
    fluid_synth_get_voicelist(synth, voices, kMaxVoices, -1);
    std::set<std::pair<int, int>> seen;
    std::vector<SoundingVoice> out;
    for (fluid_voice_t* voice : voices) {
        if (voice == nullptr) {
            break;
        }
        // A released voice can still be heard while it fades, yet it is left out here.
        if (!fluid_voice_is_on(voice)) {
            continue;
        }
        const int channel = fluid_voice_get_channel(voice);
        const int key = fluid_voice_get_key(voice);
        // One note may start several voices, for example layered samples. The first one met
        // supplies the velocity and the rest are dropped.
        if (seen.insert({channel, key}).second) {
            out.push_back({channel, key, fluid_voice_get_velocity(voice)});
        }
    }
    return out;
}

Stereo render(gssynth::GsSynth& synth, double seconds) {
    // Fractions of a frame are cut off: 0.5 s at 44100 Hz gives 22050 frames.
    const int frames = static_cast<int>(seconds * synth.sampleRate());
    Stereo sound{std::vector<float>(frames), std::vector<float>(frames)};
    synth.render(sound.left.data(), sound.right.data(), frames);
    return sound;
}

double rms(const std::vector<float>& samples) {
    if (samples.empty()) {
        return 0.0;
    }
    double sum = 0.0;
    for (float sample : samples) {
        sum += static_cast<double>(sample) * sample;
    }
    return std::sqrt(sum / static_cast<double>(samples.size()));
}

// Adds the power of the two sides, so equal channels give about 1.41 times the level of one, and a
// silent side leaves the other's level unchanged.
double rms(const Stereo& sound) {
    return std::hypot(rms(sound.left), rms(sound.right));
}

namespace {

// The samples must reach index window - 1 + lag. The sum is not normalised, so results compare
// only for the same window.
double correlationAt(const std::vector<float>& samples, int lag, int window) {
    double sum = 0.0;
    for (int i = 0; i < window; ++i) {
        sum += static_cast<double>(samples[i]) * samples[i + lag];
    }
    return sum;
}

// The lag of the highest correlation in [from, to], between samples by a parabola.
double peakLag(const std::vector<float>& samples, int from, int to, int window) {
    int best = from;
    double bestValue = correlationAt(samples, from, window);
    for (int lag = from + 1; lag <= to; ++lag) {
        const double value = correlationAt(samples, lag, window);
        if (value > bestValue) {
            best = lag;
            bestValue = value;
        }
    }
    const double a = correlationAt(samples, best - 1, window);
    const double b = correlationAt(samples, best + 1, window);
    const double denominator = a - 2 * bestValue + b;
    // Moves the peak toward the higher neighbour. With a = 6, a peak of 10 and b = 8 the
    // denominator is -6 and the shift is 0.5 * -2 / -6, about +0.17 samples. Three equal values
    // have no curvature, so the whole lag is returned.
    return denominator == 0.0 ? best : best + 0.5 * (a - b) / denominator;
}

} // namespace

// A first estimate from the shortest strong period, then the peak some periods further on,
// which divides the error of reading a peak by the number of periods.
double pitchHz(const std::vector<float>& samples) {
    constexpr int kPeriods = 8;
    // The lags run from 22 to 735 samples, which limits the first estimate to roughly 2000 Hz down
    // to 60 Hz.
    const int minLag = kSampleRate / 2000;
    const int maxLag = kSampleRate / 60;
    const int window = static_cast<int>(samples.size()) - kPeriods * maxLag - 2;
    if (window <= maxLag) {
        return 0.0;
    }
    std::vector<double> correlation(maxLag + 2, 0.0);
    for (int lag = minLag; lag <= maxLag + 1; ++lag) {
        correlation[lag] = correlationAt(samples, lag, window);
    }
    const double best = *std::max_element(correlation.begin(), correlation.end());
    for (int lag = minLag + 1; lag <= maxLag; ++lag) {
        const double c = correlation[lag];
        // Multiples of the period correlate almost as well as the period itself, and one of them
        // may be the maximum. Taking the first local peak within 90 % of it avoids reporting a
        // pitch an octave or more too low.
        if (c >= 0.9 * best && c >= correlation[lag - 1] && c >= correlation[lag + 1]) {
            const int around = kPeriods * lag;
            // Searching half a period to each side keeps to one peak. A first lag of 100 searches
            // 750 to 850; a peak at 801 gives 352800 / 801, about 440.4 Hz.
            const double far = peakLag(samples, around - lag / 2, around + lag / 2, window);
            return kPeriods * kSampleRate / far;
        }
    }
    return 0.0;
}

} // namespace gstest
