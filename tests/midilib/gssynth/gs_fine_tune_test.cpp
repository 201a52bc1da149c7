// The Part's fine tune is an offset in Hz: measured against the untuned Part across the
// keyboard, to a small fraction of a Hz.
#include "gs_test_support.h"

#include <cmath>
#include <complex>
#include <gtest/gtest.h>
#include <numbers>
#include <numeric>

namespace {

using gssynth::GsSynth;
using namespace gstest;

constexpr int kPart1 = 1; // on channel 0
constexpr int kFlute = 73;
constexpr double kRate = 44100.0;

double keyHz(int key) {
    return 440.0 * std::exp2((key - 69) / 12.0);
}

// The component near `hz` in a Hann window of `length` samples from `start`.
std::complex<double> componentAt(const std::vector<float>& samples, double hz, std::size_t start,
                                 std::size_t length) {
    std::complex<double> sum;
    for (std::size_t n = 0; n < length; ++n) {
        const double window = 0.5 - 0.5 * std::cos(2.0 * std::numbers::pi * n / (length - 1));
        const double angle = -2.0 * std::numbers::pi * hz * static_cast<double>(start + n) / kRate;
        sum += window * samples[start + n] * std::polar(1.0, angle);
    }
    return sum;
}

// The fundamental of the untuned Part: the strongest component within a semitone of the
// key (a SoundFont's samples are a few cents off).
double fundamentalHz(const std::vector<float>& samples, int key, std::size_t length) {
    double best = keyHz(key);
    double strongest = 0.0;
    for (double cents = -100.0; cents <= 100.0; cents += 1.0) {
        const double hz = keyHz(key) * std::exp2(cents / 1200.0);
        const double strength = std::abs(componentAt(samples, hz, 0, length));
        if (strength > strongest) {
            strongest = strength;
            best = hz;
        }
    }
    return best;
}

// How fast the phase of `tuned` runs away from that of `untuned` near the key's frequency:
// the rate at which the two would beat. The same sample plays in both, so its loops and
// its own pitch drift leave the difference alone.
double beatHz(const std::vector<float>& untuned, const std::vector<float>& tuned, int key) {
    const auto length = static_cast<std::size_t>(std::max(2048.0, 6.0 * kRate / keyHz(key)));
    const double hz = fundamentalHz(untuned, key, length);
    const auto step = static_cast<std::size_t>(0.01 * kRate);
    std::vector<double> times;
    std::vector<double> phases;
    for (std::size_t start = 0; start + length <= tuned.size(); start += step) {
        const double phase = std::arg(componentAt(tuned, hz, start, length) *
                                      std::conj(componentAt(untuned, hz, start, length)));
        const double unwrapped =
            phases.empty()
                ? phase
                : phases.back() + std::remainder(phase - phases.back(), 2.0 * std::numbers::pi);
        times.push_back(static_cast<double>(start) / kRate);
        phases.push_back(unwrapped);
    }
    const double n = static_cast<double>(times.size());
    const double meanT = std::accumulate(times.begin(), times.end(), 0.0) / n;
    const double meanP = std::accumulate(phases.begin(), phases.end(), 0.0) / n;
    double covariance = 0.0;
    double variance = 0.0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        covariance += (times[i] - meanT) * (phases[i] - meanP);
        variance += (times[i] - meanT) * (times[i] - meanT);
    }
    return covariance / variance / (2.0 * std::numbers::pi);
}

std::vector<float> flute(int key, const Bytes& fineTune) {
    GsSynth synth(offlineConfig());
    // Dry: the reverb and chorus would blur the phase the reading follows.
    synth.send(dataSet(0x40, 0x01, 0x33, {0x00}));
    synth.send(dataSet(0x40, 0x01, 0x3A, {0x00}));
    synth.send(controlChange(0, 91, 0));
    synth.send(controlChange(0, 93, 0));
    synth.send(programChange(0, kFlute));
    synth.send(partSet(kPart1, 0x31, {0x00})); // no vibrato
    synth.send(partSet(kPart1, 0x17, fineTune));
    synth.send(noteOn(0, key));
    render(synth, 0.1);
    return render(synth, 0.5).left;
}

Bytes fineTuneBytes(double hz) {
    const int steps = 128 + static_cast<int>(std::lround(hz * 10.0));
    return {static_cast<std::uint8_t>(steps >> 4), static_cast<std::uint8_t>(steps & 0x0F)};
}

// Read by the phase, not by the period: a reading good to a cent is half a Hz at key 81.
TEST(GsFineTune, HoldsItsHzAcrossTheKeyboard) {
    for (double offset : {3.0, 1.0, -2.0}) {
        for (int key = 24; key <= 108; key += 3) {
            const double beat =
                beatHz(flute(key, fineTuneBytes(0.0)), flute(key, fineTuneBytes(offset)), key);
            EXPECT_NEAR(beat, offset, 0.15) << "key " << key << ", " << offset << " Hz";
        }
    }
}

} // namespace
