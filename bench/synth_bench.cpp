// The built-in synthesizer: what it drops, how many voices it holds, how fast it renders,
// how loud it is against the fluidsynth command line and what it costs while silent, side
// by side in one run. Fails (exit 1) on any dropped event or on more voices than the
// polyphony.
#include "gssynth/gs_synth.h"
#include "song_level.h"

#include <chrono>
#include <cstdio>
#include <ctime>
#include <thread>
#include <vector>

namespace {

// Both the built-in synthesizer and the fluidsynth command line load this file; comparing their
// levels makes sense only with the same sounds.
constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// Sets the synthesizer's limit and is also the bound that main() checks. The table heading in
// main() spells out 64 as text, so the two have to change together.
constexpr int kPolyphony = 64;
// Frames per call of render(); the buffers in renderSeconds() have this size.
constexpr int kBlock = 64;

using Message = std::vector<std::uint8_t>;

// With no audio output the caller drives the synthesizer through render(), as fast as the
// processor allows. silentCpuShare() starts from the same settings and replaces the output.
gssynth::GsSynthConfig offline() {
    gssynth::GsSynthConfig config;
    config.soundFont = kSoundFont;
    config.audioOutput = "none";
    config.polyphony = kPolyphony;
    return config;
}

// Taking a Message by value lets the callers write the bytes as a braced list.
void send(gssynth::GsSynth& synth, Message message) {
    synth.send(message);
}

// The checksum brings address and data to a multiple of 128. For mid 0x10, low 0x19 and the value
// 64 the sum is 169, 169 % 128 is 41, and 128 - 41 gives 87. The outer remainder turns 128 into 0
// when the sum is already a multiple. Data bytes must stay below 0x80.
Message dataSet(std::uint8_t mid, std::uint8_t low, const std::vector<std::uint8_t>& data) {
    Message message = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, mid, low};
    int sum = 0x40 + mid + low;
    for (std::uint8_t byte : data) {
        message.push_back(byte);
        sum += byte;
    }
    message.push_back(static_cast<std::uint8_t>((128 - sum % 128) % 128));
    message.push_back(0xF7);
    return message;
}

// Renders whole blocks and drops the remainder: 0.125 s at 44100 Hz is 5512.5 frames, which makes
// 86 blocks. The samples are overwritten by the next block, as only the time and the counters
// matter. The static buffers are shared by all calls, so two threads must not render through this
// function at once.
void renderSeconds(gssynth::GsSynth& synth, double seconds) {
    static std::vector<float> left(kBlock);
    static std::vector<float> right(kBlock);
    const int blocks = static_cast<int>(seconds * synth.sampleRate() / kBlock);
    for (int i = 0; i < blocks; ++i) {
        synth.render(left.data(), right.data(), kBlock);
    }
}

// realTime is seconds of music rendered per second of wall time, so a value below 1 would mean too
// slow to play live.
struct SongFigures {
    double realTime = 0;
    std::uint64_t dropped = 0;
    int peakVoices = 0;
};

// Every channel plays a fifth on each 16th note with a bend and a modulation move (32 notes
// at once, more than the polyphony), while, when `storm` is set, a whole patch of data sets
// and a controller sweep on all 16 channels go out at every beat.
SongFigures denseSong(bool storm) {
    gssynth::GsSynth synth(offline());
    // Taken before the first message, so that the result counts this song's drops alone.
    const std::uint64_t droppedBefore = synth.counters().droppedEvents;
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        send(synth,
             {static_cast<std::uint8_t>(0xC0 | channel), static_cast<std::uint8_t>(channel * 8)});
    }
    constexpr int kSteps = 256;
    constexpr double kStepSeconds = 0.125;
    // The highest root is 36 + 45 + 6 = 87, and 94 with the fifth, well inside the MIDI key range.
    // Note offs call this again with the previous step to find the key that was started then.
    auto root = [](int channel, int step) {
        return static_cast<std::uint8_t>(36 + channel * 3 + step % 7);
    };
    // The clock starts after the synthesizer is built and the programs are chosen, so loading the
    // SoundFont is not part of the speed.
    const auto started = std::chrono::steady_clock::now();
    for (int step = 0; step < kSteps; ++step) {
        for (std::uint8_t channel = 0; channel < 16; ++channel) {
            for (std::uint8_t interval : {0, 7}) {
                // Step 0 has no earlier note to release. The notes of the last step are ended by
                // the controller messages after the loop.
                if (step > 0) {
                    send(synth,
                         {static_cast<std::uint8_t>(0x80 | channel),
                          static_cast<std::uint8_t>(root(channel, step - 1) + interval), 64});
                }
                send(synth, {static_cast<std::uint8_t>(0x90 | channel),
                             static_cast<std::uint8_t>(root(channel, step) + interval), 110});
            }
            // The upper bend byte moves from 0x38 to 0x47 around the centre 0x40, so the pitch
            // swings to both sides, from -1024 to +896 of 8192.
            send(synth, {static_cast<std::uint8_t>(0xE0 | channel), 0,
                         static_cast<std::uint8_t>(0x38 + step % 16)});
            send(synth, {static_cast<std::uint8_t>(0xB0 | channel), 1,
                         static_cast<std::uint8_t>(step * 4 % 128)});
        }
        // Four steps of a 16th make a beat. A storm is 80 data sets and 1024 controller messages,
        // all sent before the next render, so they pile up together with the step's notes.
        if (storm && step % 4 == 0) {
            for (std::uint8_t block = 0; block < 16; ++block) {
                // Level, pan, chorus and reverb sends, then the vibrato, filter and envelope.
                for (std::uint8_t low : {0x19, 0x1C, 0x21, 0x22}) {
                    send(synth, dataSet(static_cast<std::uint8_t>(0x10 + block), low,
                                        {static_cast<std::uint8_t>(64 + step % 32)}));
                }
                send(synth, dataSet(static_cast<std::uint8_t>(0x10 + block), 0x30,
                                    std::vector<std::uint8_t>(
                                        8, static_cast<std::uint8_t>(56 + step % 16))));
                // Sixteen values for four controllers, running from 64 to 124.
                for (std::uint8_t value = 0; value < 128; value += 8) {
                    for (std::uint8_t controller : {10, 11, 91, 93}) {
                        send(synth, {static_cast<std::uint8_t>(0xB0 | block), controller,
                                     static_cast<std::uint8_t>(64 + value / 2)});
                    }
                }
            }
        }
        renderSeconds(synth, kStepSeconds);
    }
    for (std::uint8_t channel = 0; channel < 16; ++channel) {
        // Controller 123 is All Notes Off; the second rendered after it gives the releases time to
        // sound and counts as music in the speed below.
        send(synth, {static_cast<std::uint8_t>(0xB0 | channel), 123, 0});
    }
    renderSeconds(synth, 1.0);
    const double wall =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    // The music lasts 256 * 0.125 + 1 = 33 s, so a run of 0.33 s gives 100 times real time.
    return {(kSteps * kStepSeconds + 1.0) / wall, synth.counters().droppedEvents - droppedBefore,
            synth.counters().peakVoices};
}

// Adds up all threads of the process, because a synthesizer on its own clock does its work outside
// the thread that calls this.
double processCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// A synthesizer on a clock of its own (no sound device here), 5 seconds after its last note
// has died away: the share of one core it takes.
double silentCpuShare() {
    gssynth::GsSynthConfig config = offline();
    config.audioOutput = "no-such-driver";
    gssynth::GsSynth synth(config);
    // A note is played and released first, so that the figure is for a synthesizer that has
    // sounded and fallen silent, not for one never used.
    send(synth, {0x90, 60, 100});
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    send(synth, {0x80, 60, 64});
    std::this_thread::sleep_for(std::chrono::seconds(6));
    const double cpu = processCpuSeconds();
    const auto wall = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(5));
    // This thread sleeps through the measurement and adds next to nothing. 0.05 s of processor
    // time over 5 s gives 0.01, which main() prints as 1.00 %.
    return (processCpuSeconds() - cpu) /
           std::chrono::duration<double>(std::chrono::steady_clock::now() - wall).count();
}

} // namespace

int main() {
    bool failed = false;
    std::printf("%-44s %10s %8s %14s\n", "built-in synthesizer, polyphony 64", "dropped", "voices",
                "x real time");
    for (bool storm : {false, true}) {
        const SongFigures figures = denseSong(storm);
        std::printf("%-44s %10llu %8d %14.1f\n",
                    storm ? "dense 16-Part song with patch and CC storms" : "dense 16-Part song",
                    static_cast<unsigned long long>(figures.dropped), figures.peakVoices,
                    figures.realTime);
        // A failure in either song stays recorded, and the remaining figures are still printed
        // before the exit code reports it.
        failed = failed || figures.dropped != 0 || figures.peakVoices > kPolyphony;
    }

    const midilib::test::GmSong song = midilib::test::makeGmSong(16);
    gssynth::GsSynth synth(offline());
    const auto ours = midilib::test::levelOf(midilib::test::renderThroughSynth(synth, song, 2.0));
    const auto reference = midilib::test::renderThroughFluidsynth(
        song, kSoundFont, std::filesystem::temp_directory_path());
    std::printf("\n%-44s %10s %8s %14s\n", "full GM song, 16 channels, 32 s", "RMS dBFS", "peak",
                "clipped");
    std::printf("%-44s %10.1f %8.3f %14ld\n", "built-in synthesizer", ours.rmsDb, ours.peak,
                ours.clipped);
    // There is a reference only when the fluidsynth program could be run. The difference is
    // printed for the reader and does not affect the exit code.
    if (reference) {
        const auto theirs = midilib::test::levelOf(*reference);
        std::printf("%-44s %10.1f %8.3f %14ld\n", "fluidsynth command line, same SoundFont",
                    theirs.rmsDb, theirs.peak, theirs.clipped);
        std::printf("%-44s %10.1f dB (target within 3)\n", "difference", ours.rmsDb - theirs.rmsDb);
    } else {
        std::printf("%-44s\n", "fluidsynth command line not installed: no reference level");
    }
    // A single clipped sample in the built-in synthesizer's rendering fails the run as well.
    failed = failed || ours.clipped != 0;

    // This takes over 11 seconds, nearly all of it sleep: 0.3 s for the note, 6 s to die away and
    // 5 s of measurement.
    std::printf("\n%-44s %9.2f %% of a core\n", "silent synthesizer (its own clock)",
                100.0 * silentCpuShare());
    return failed ? 1 : 0;
}
