/*
 * Turns a song into sound in two ways and measures the result, so that the two can be compared.
 * One way builds the song's events, sends each to the synthesizer at its time and renders the
 * frames in between; the other writes a MIDI file, has the fluidsynth program render it to a WAV
 * file and reads that back. Both give a Rendered, which levelOf reduces to loudness, peak and
 * clipped samples.
 */
#include "song_level.h"

#include "core/song.h"
#include "wav_file.h"

#include <algorithm>
#include <cmath>
#include <spawn.h>
#include <sys/wait.h>

extern char** environ;

namespace midilib::test {
namespace {

constexpr int kBlock = 64;

// Appends frames to both channels. The vectors are grown once, before the pointers are taken; 150
// frames are then rendered as 64, 64 and 22.
void renderFrames(gssynth::GsSynth& synth, Rendered& out, std::size_t frames) {
    const std::size_t at = out.left.size();
    out.left.resize(at + frames);
    out.right.resize(at + frames);
    for (std::size_t done = 0; done < frames;) {
        const int count = static_cast<int>(std::min<std::size_t>(kBlock, frames - done));
        synth.render(out.left.data() + at + done, out.right.data() + at + done, count);
        done += static_cast<std::size_t>(count);
    }
}

bool run(const std::vector<std::string>& arguments) {
    std::vector<char*> argv;
    for (const std::string& argument : arguments) {
        argv.push_back(const_cast<char*>(argument.c_str()));
    }
    // posix_spawnp finds the end of the arguments by this null pointer. The others point into the
    // caller's strings, which outlive the call.
    argv.push_back(nullptr);
    pid_t child = 0;
    if (::posix_spawnp(&child, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return false;
    }
    int status = 0;
    // Waiting also reaps the child; a program killed by a signal counts as failed, like one with a
    // nonzero exit code.
    return ::waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

Rendered renderThroughSynth(gssynth::GsSynth& synth, const GmSong& song, double tail) {
    const std::vector<std::span<const std::uint8_t>> tracks(song.tracks.begin(), song.tracks.end());
    const auto built = buildSong(song.division, tracks);
    Rendered out;
    if (!built) {
        return out;
    }
    const double rate = synth.sampleRate();
    for (const SongEvent& event : built->events) {
        // The frame is computed from the event's absolute time, so rounding does not add up:
        // 500,000,000 ns at 44100 Hz is frame 22050.
        const auto due = static_cast<std::size_t>(static_cast<double>(event.nanos) * 1e-9 * rate);
        // Events due at the same frame render nothing between them and are sent one after the
        // other.
        if (due > out.left.size()) {
            renderFrames(synth, out, due - out.left.size());
        }
        synth.send(built->message(event));
    }
    renderFrames(synth, out, static_cast<std::size_t>(tail * rate));
    return out;
}

std::optional<Rendered> renderThroughFluidsynth(const GmSong& song, const std::string& soundFont,
                                                const std::filesystem::path& folder) {
    const auto midi = folder / "level-song.mid";
    const auto wav = folder / "level-song.wav";
    writeMidiFile(song, midi);
    if (!run({"fluidsynth", "-q", "-n", "-i", "-r", "44100", "-T", "wav", "-O", "s16", "-F",
              wav.string(), soundFont, midi.string()})) {
        return std::nullopt;
    }
    const auto sound = readWav(wav);
    std::filesystem::remove(midi);
    std::filesystem::remove(wav);
    if (!sound) {
        return std::nullopt;
    }
    return Rendered{sound->left, sound->right};
}

Level levelOf(const Rendered& sound) {
    double sum = 0.0;
    Level level{0.0, 0.0, 0};
    for (const auto* channel : {&sound.left, &sound.right}) {
        for (float sample : *channel) {
            const double magnitude = std::fabs(sample);
            sum += magnitude * magnitude;
            level.peak = std::max(level.peak, magnitude);
            level.clipped += magnitude >= 1.0 ? 1 : 0;
        }
    }
    // Both channels are counted. The minimum of 1 avoids dividing by zero for an empty sound.
    const double count = 2.0 * static_cast<double>(std::max<std::size_t>(1, sound.left.size()));
    // The small addend keeps the logarithm finite: pure silence gives -240 dB.
    level.rmsDb = 20.0 * std::log10(std::sqrt(sum / count) + 1e-12);
    return level;
}

} // namespace midilib::test
