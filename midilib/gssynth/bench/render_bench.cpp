// Render speed of a 16-Part song, as a multiple of real time (counter "realtime"; target 20).
#include "gssynth/gs_synth.h"

#include <benchmark/benchmark.h>
#include <cstdint>
#include <vector>

namespace {

constexpr int kBlock = 64;
constexpr double kSongSeconds = 4.0;
constexpr double kBeatSeconds = 0.25;

void send(gssynth::GsSynth& synth, std::initializer_list<std::uint8_t> bytes) {
    const std::vector<std::uint8_t> message(bytes);
    synth.send(message);
}

// Roots run from 40 (channel 0) to 74 (channel 15), so the fifth above stays within 127.
// Consecutive beats have different roots, so the note-off for the old note cannot end the new one.
std::uint8_t rootOf(std::uint8_t channel, int beat) {
    return static_cast<std::uint8_t>(40 + channel * 2 + beat % 5);
}

// Every channel plays a fifth on each beat (32 notes at once, more than a Sound Canvas holds), in
// place of the last one, with a bend and a modulation move.
void playBeat(gssynth::GsSynth& synth, int beat) {
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        for (std::uint8_t step : {0, 7}) {
            // Beat 0 has no earlier notes to end.
            if (beat > 0) {
                send(synth, {static_cast<std::uint8_t>(0x80 | channel),
                             static_cast<std::uint8_t>(rootOf(channel, beat - 1) + step), 0x40});
            }
            send(synth, {static_cast<std::uint8_t>(0x90 | channel),
                         static_cast<std::uint8_t>(rootOf(channel, beat) + step), 100});
        }
        // The last byte holds the upper 7 bits of the bend, with 0x40 as the centre: the 16 beats
        // climb from 0x30 to 0x3F, just below it.
        send(synth, {static_cast<std::uint8_t>(0xE0 | channel), 0x00,
                     static_cast<std::uint8_t>(0x30 + beat % 32)});
        send(synth, {static_cast<std::uint8_t>(0xB0 | channel), 1,
                     static_cast<std::uint8_t>(beat * 8 % 128)});
    }
}

void renderSixteenPartSong(benchmark::State& state) {
    gssynth::GsSynthConfig config;
    // Without a device nothing waits for real time, and the loop below calls render() as fast as
    // it can.
    config.audioOutput = "none";
    gssynth::GsSynth synth(config);
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        send(synth,
             {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(channel * 8)});
    }
    std::vector<float> left(kBlock);
    std::vector<float> right(kBlock);
    // Rounded down to whole blocks: at 44100 Hz, 0.25 x 44100 / 64 = 172.27 gives 172.
    const int blocksPerBeat = static_cast<int>(kBeatSeconds * synth.sampleRate() / kBlock);
    const int beats = static_cast<int>(kSongSeconds / kBeatSeconds);
    for (auto _ : state) {
        for (int beat = 0; beat < beats; ++beat) {
            playBeat(synth, beat);
            for (int block = 0; block < blocksPerBeat; ++block) {
                synth.render(left.data(), right.data(), kBlock);
            }
        }
        // Controller 123 is All Notes Off. It ends the last beat's notes, which beat 0 of the next
        // iteration would not release.
        for (std::uint8_t channel = 0; channel < 16; ++channel) {
            send(synth, {static_cast<std::uint8_t>(0xB0 | channel), 123, 0});
        }
        benchmark::DoNotOptimize(left.data());
    }
    // Computed from the blocks rendered and not from kSongSeconds, since the rounding makes the
    // song slightly shorter than 4 seconds.
    const double audioSeconds = static_cast<double>(beats) * blocksPerBeat * kBlock /
                                synth.sampleRate() * static_cast<double>(state.iterations());
    state.counters["voices"] = fluid_synth_get_active_voice_count(synth.fluidSynth());
    // kIsRate divides by the elapsed time: 40 seconds of sound rendered in 2 seconds show as 20.
    state.counters["realtime"] = benchmark::Counter(audioSeconds, benchmark::Counter::kIsRate);
}

// UseRealTime makes that elapsed time wall-clock time instead of CPU time.
BENCHMARK(renderSixteenPartSong)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
