// Opening the synthesizer: the SoundFont and audio output settings.
#include "gs_test_support.h"

#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <memory>
#include <optional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <utility>
#include <vector>

namespace {

using gssynth::GsSynth;
using gssynth::GsSynthError;
using namespace gstest;

// The test pulls its frames through render, so the note can be measured with no device behind it.
// An RMS above 0.01 is enough to tell a sounding note from silence.
TEST(GsSynthOutput, NoneOpensNoDeviceAndStillRenders) {
    GsSynth synth(offlineConfig());
    EXPECT_EQ(synth.audioOutput(), "none");
    EXPECT_EQ(synth.soundFontPath(), kTimGm6mb);
    EXPECT_DOUBLE_EQ(synth.sampleRate(), kSampleRate);
    synth.send(noteOn(0, 60));
    EXPECT_GT(rms(render(synth, 0.2)), 0.01);
}

TEST(GsSynthOutput, EnvironmentPicksTheOutputWhenTheSettingIsEmpty) {
    ::setenv(gssynth::kAudioEnvironmentVariable, "none", 1);
    gssynth::GsSynthConfig config = offlineConfig();
    // The environment counts only when the setting is empty. The variable belongs to the whole
    // process, so it is set just around the constructor and removed before the check; a value left
    // behind could steer later tests in the same run.
    config.audioOutput.clear();
    GsSynth synth(config);
    ::unsetenv(gssynth::kAudioEnvironmentVariable);
    EXPECT_EQ(synth.audioOutput(), "none");
}

// Needs a General MIDI SoundFont installed on the machine, because the cleared setting leaves the
// search to the synthesizer.
TEST(GsSynthOutput, WithoutAChoiceTheInstalledGeneralMidiSoundFontLoads) {
    gssynth::GsSynthConfig config = offlineConfig();
    config.soundFont.clear();
    GsSynth synth(config);
    EXPECT_TRUE(std::filesystem::exists(synth.soundFontPath())) << synth.soundFontPath();
}

TEST(GsSynthOutput, FileOutputWritesAWavFile) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "gssynth-output.wav";
    // A file left by an earlier run would satisfy the checks below even if nothing were written
    // now.
    std::filesystem::remove(path);
    {
        gssynth::GsSynthConfig config = offlineConfig();
        config.audioOutput = "file";
        config.wavFile = path.string();
        GsSynth synth(config);
        EXPECT_EQ(synth.audioOutput(), "file");
        synth.send(noteOn(0, 60));
        // No render call drives the synthesizer here: the file output has to advance by itself
        // while the test sleeps. The end of the block then destroys the synthesizer, so the file
        // is read only after its writer is gone.
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::ifstream file(path, std::ios::binary);
    // Zeroed, so that a missing or short file compares unequal to the two tags instead of leaving
    // stray bytes.
    char header[12] = {};
    file.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
    // 44 bytes are the plain PCM header, so anything beyond them is sample data.
    EXPECT_GT(std::filesystem::file_size(path), 44u);
}

// Unlike an output that cannot start, a SoundFont that cannot be found is fatal: the constructor
// throws and no synthesizer comes into being.
TEST(GsSynthOutput, AMissingSoundFontIsReportedWithAText) {
    gssynth::GsSynthConfig missingFont = offlineConfig();
    missingFont.soundFont = (std::filesystem::path(::testing::TempDir()) / "absent.sf2").string();
    EXPECT_THROW(GsSynth{missingFont}, GsSynthError);
}

// The servers and devices that the drivers look for are made unreachable, as on a machine
// without any.
class NoSoundServer {
public:
    NoSoundServer() {
        for (const auto& [name, value] : kUnreachable) {
            const char* was = std::getenv(name);
            // The old value is copied before setenv runs, since the pointer from getenv may not
            // survive the change. An empty optional marks a variable that was not set, which
            // differs from one set to empty text.
            saved_.emplace_back(name, was ? std::optional<std::string>(was) : std::nullopt);
            ::setenv(name, value, 1);
        }
    }
    ~NoSoundServer() {
        // Variables that were absent are removed again rather than set to empty, so later tests
        // meet the environment as it was.
        for (const auto& [name, value] : saved_) {
            value ? ::setenv(name, value->c_str(), 1) : ::unsetenv(name);
        }
    }

private:
    static constexpr std::pair<const char*, const char*> kUnreachable[] = {
        {"PULSE_SERVER", "unix:/nonexistent/pulse"},
        {"ALSA_CONFIG_PATH", "/nonexistent/alsa.conf"},
        {"SDL_AUDIODRIVER", "nonexistent"},
        {"AUDIODEV", "/nonexistent/dsp"},
    };
    // The names may be kept as bare pointers because they point to string literals; the old values
    // need strings of their own.
    std::vector<std::pair<const char*, std::optional<std::string>>> saved_;
};

struct UnplayableCase {
    const char* what;
    const char* output;
    std::string wavFile;
    std::string problem; // a part of the text
};

// No output that cannot start stops the synthesizer: it takes every message and keeps its
// state, and says once why it is silent.
TEST(GsSynthOutput, AnOutputThatCannotStartLeavesItWorkingWithoutSound) {
    // Declared ahead of the loop, so the changed environment is in place before the first
    // synthesizer opens and is restored after the last one is destroyed.
    const NoSoundServer noServer;
    const UnplayableCase cases[] = {
        {"an unknown driver", "no-such-driver", "", "\"no-such-driver\" could not be started"},
        {"no sound server", "auto", "", "tried pulseaudio, alsa, sdl2, oss"},
        {"a WAV file in a missing folder", "file", "/nonexistent/folder/out.wav",
         "\"/nonexistent/folder/out.wav\" cannot be written"},
    };
    for (const UnplayableCase& c : cases) {
        gssynth::GsSynthConfig config = offlineConfig();
        config.audioOutput = c.output;
        config.wavFile = c.wavFile;
        // A pointer, because the object must outlive the block that ASSERT_NO_THROW puts around
        // its statement.
        std::unique_ptr<GsSynth> synth;
        ASSERT_NO_THROW(synth = std::make_unique<GsSynth>(config)) << c.what;
        EXPECT_EQ(synth->audioOutput(), "none") << c.what;
        EXPECT_NE(synth->audioProblem().find(c.problem), std::string::npos)
            << c.what << ": " << synth->audioProblem();
        // Master volume 64 and a note: both reach the synthesizer's state.
        synth->send(dataSet(0x40, 0x00, 0x04, {0x40}));
        synth->send(noteOn(0, 60));
        // The test renders nothing itself, so it polls until the note shows up as a voice. The
        // five seconds only bound a failure; the loop ends with the first voice.
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (soundingVoices(synth->fluidSynth()).empty() &&
               std::chrono::steady_clock::now() < deadline) {
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        EXPECT_EQ(soundingVoices(synth->fluidSynth()).size(), 1u) << c.what;
        // Data byte 0x40 is 64 of 127, so the gain should be about 0.504 of the default.
        EXPECT_NEAR(fluid_synth_get_gain(synth->fluidSynth()),
                    gssynth::GsSynthConfig{}.gain * 64 / 127, 1e-4)
            << c.what;
    }
}

// A silent output that was asked for differs from the fallback tested above only in
// audioProblem(), as audioOutput() reads "none" for both.
TEST(GsSynthOutput, TheNoneOutputHasNoProblem) {
    GsSynth synth(offlineConfig());
    EXPECT_EQ(synth.audioProblem(), "");
}

// Needs four bytes from `at` on. The top byte is widened to unsigned before its shift, because a
// value of 0x80 or more would not fit a signed int. Bytes 24 08 00 00 give 0x0824, or 2084.
std::uint32_t littleEndian32(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    return bytes[at] | (bytes[at + 1] << 8) | (bytes[at + 2] << 16) |
           (static_cast<std::uint32_t>(bytes[at + 3]) << 24);
}

// A program killed while it records leaves a file whose header tells its true length.
TEST(GsSynthOutput, AWavFileStaysValidWhenTheProgramIsKilled) {
    // The process ID keeps test runs at the same time from sharing a file.
    const auto path = std::filesystem::path(::testing::TempDir()) /
                      ("gssynth-killed-" + std::to_string(::getpid()) + ".wav");
    std::filesystem::remove(path);
    const std::string program = RECORDING_PROGRAM;
    const std::string wav = path.string();
    char* const arguments[] = {const_cast<char*>(program.c_str()), const_cast<char*>(wav.c_str()),
                               nullptr};
    pid_t child = 0;
    // Must stop the test on failure: `child` would still be 0, and kill with 0 signals the
    // caller's own process group.
    ASSERT_EQ(::posix_spawn(&child, program.c_str(), nullptr, nullptr, arguments, environ), 0);
    // The header plus four bytes a frame, two channels of 16 bits. At 44100 Hz, for example, that
    // is 44 + 88200 = 88244 bytes.
    const std::uintmax_t enough = 44 + 4 * kSampleRate / 2; // half a second
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    const auto size = [&] {
        // The child may not have created the file yet; the error code turns that into size 0
        // instead of an exception.
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(path, error);
        return error ? 0 : bytes;
    };
    while (size() < enough && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);

    // SIGKILL gives the child no chance to finish its header, and waitpid has returned, so the
    // file no longer grows while it is read.
    std::ifstream file(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
    std::filesystem::remove(path);
    // These checks are ASSERTs because the fixed offsets below are valid only in a file of this
    // length and layout.
    ASSERT_GE(bytes.size(), enough);
    ASSERT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "RIFF");
    ASSERT_EQ(std::string(bytes.begin() + 36, bytes.begin() + 40), "data");
    // The RIFF size leaves out its own first 8 bytes and the data size the whole header: a file of
    // 88244 bytes must say 88236 and 88200.
    EXPECT_EQ(littleEndian32(bytes, 4), bytes.size() - 8);
    EXPECT_EQ(littleEndian32(bytes, 40), bytes.size() - 44);
    double sum = 0;
    for (std::size_t at = 44; at + 1 < bytes.size(); at += 2) {
        // The cast brings back the sign: bytes FF FF make 65535, which becomes -1.
        const auto sample = static_cast<std::int16_t>(bytes[at] | (bytes[at + 1] << 8));
        sum += static_cast<double>(sample) * sample;
    }
    EXPECT_GT(std::sqrt(sum / static_cast<double>((bytes.size() - 44) / 2)), 100.0)
        << "the recorded note";
}

// After a while of silence nothing is rendered; the next note still starts with its attack.
TEST(GsSynthOutput, SilenceIsNotRenderedAndTheNextNoteKeepsItsAttack) {
    // The reference is the first note of a synthesizer that has never been idle.
    GsSynth fresh(offlineConfig());
    fresh.send(noteOn(0, 60));
    const Stereo attack = render(fresh, 0.02);

    GsSynth synth(offlineConfig());
    synth.send(noteOn(0, 60));
    render(synth, 0.2);
    synth.send(noteOff(0, 60));
    render(synth, 6.0); // the release and the reverb's tail die away
    const gssynth::SynthCounters before = synth.counters();
    render(synth, 1.0);
    const gssynth::SynthCounters silent = synth.counters();
    // The silent second must be counted wholly as idle frames, with not one frame rendered.
    EXPECT_EQ(silent.renderedFrames, before.renderedFrames);
    EXPECT_EQ(silent.idleFrames - before.idleFrames, static_cast<std::uint64_t>(kSampleRate));

    synth.send(noteOn(0, 60));
    const Stereo again = render(synth, 0.02);
    EXPECT_GT(synth.counters().renderedFrames, silent.renderedFrames);
    // A start that was late or cut short after the idle time would move the level of so short a
    // window by more than 5 percent.
    EXPECT_NEAR(rms(again), rms(attack), 0.05 * rms(attack)) << "the first 20 ms";
}

} // namespace
