// The built-in synthesizer port through MIDILib.DLL's entry points, on a real JACK server
// beside it. The synthesizer writes what it plays to a WAV file in real time, which the
// tests read back once the library has ended.
#include "core/synth_settings.h"
#include "core/synth_source.h"
#include "jack_rig.h"
#include "library_host.h"
#include "midilib/midilib.h"
#include "posting_fixture.h"
#include "wav_file.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <thread>

namespace midilib::test {
namespace {

using namespace std::chrono_literals;

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
// At the level of the fluidsynth command line, one note of a piano or an organ.
constexpr double kSounding = 0.003;
// The two limits lie a factor of 30 apart, so a result between them fails either kind of check
// instead of passing as sound or as silence.
constexpr double kSilent = 1e-4;

// The process id keeps test programs that run side by side from sharing a file.
std::filesystem::path temporary(const std::string& stem) {
    return std::filesystem::temp_directory_path() / (stem + "-" + std::to_string(getpid()));
}

// Taking the text clears it, so a message that prints it on a failed check also uses it up.
std::string pendingError() {
    std::array<char, 1001> text{};
    return MidiLib_Ordinal13(text.data(), text.size()) != 0 ? text.data() : "";
}

// Port -1 is the input. A port that is not configured gives an empty string.
std::string portName(short port) {
    std::array<char, 80> name{};
    return MidiLib_Ordinal39(port, name.data(), name.size()) ? name.data() : "";
}

// The text starts at byte 42 of the information block and ends at its zero byte.
std::string configText() {
    std::array<std::uint8_t, 172> info{};
    MidiLib_Ordinal3(info.data(), info.size());
    return reinterpret_cast<const char*>(&info[42]);
}

class BuiltInSynth : public PostingFixture {
protected:
    // The variables choose the SoundFont and send the sound to a WAV file instead of an audio
    // device. They are set before each test's first library call.
    void SetUp() override {
        PostingFixture::SetUp();
        ::unsetenv("ZANDOR_MIDI_CAPTURE");
        ::setenv(kSoundFontEnvironmentVariable, kSoundFont, 1);
        ::setenv(gssynth::kAudioEnvironmentVariable, "file", 1);
        ::setenv(gssynth::kWavFileEnvironmentVariable, wav_.c_str(), 1);
    }
    // Tests that use recording() have ended the library already, so here Ordinal34 runs a second
    // time. It still comes before the file is removed, for tests that did not.
    void TearDown() override {
        MidiLib_Ordinal34();
        std::filesystem::remove(wav_);
        PostingFixture::TearDown();
    }

    // Ending the library's use ends the synthesizer, which completes its WAV file.
    StereoSound recording() {
        MidiLib_Ordinal34();
        auto sound = readWav(wav_);
        EXPECT_TRUE(sound) << wav_;
        return sound ? *sound : StereoSound{};
    }

    // Counts the left channel alone, since both have the same number of frames.
    double seconds(const StereoSound& sound) {
        return static_cast<double>(sound.left.size()) / sound.sampleRate;
    }

    std::filesystem::path wav_ = temporary("midilib-synth").replace_extension(".wav");
};

// The JACK port is created first, so the synthesizer has to be listed ahead of a real port, not
// merely be the only one there.
TEST_F(BuiltInSynth, ItIsTheFirstOutputAndTheDefaultConfigurationPlaysThroughIt) {
    JackPeer module(uniqueName("module"));
    EXPECT_EQ(portName(0), kSynthPortName) << "before any configuration is applied";
    ASSERT_TRUE(MidiLib_Ordinal4("D0,65535")) << pendingError();
    EXPECT_EQ(portName(0), kSynthPortName);
    // "D0" chooses one output, so there is no port 1 although the module's port exists.
    EXPECT_EQ(portName(1), "");
    EXPECT_EQ(configText(), "D0,65535");
    EXPECT_EQ(profileValue("Out1"), kSynthPortName);

    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    ASSERT_TRUE(MidiLib_Ordinal28(0x90, 60, 100));
    // The synthesizer runs in real time, so the note needs this time to reach the file before the
    // library is ended.
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(MidiLib_Ordinal10());
    EXPECT_GT(rms(recording(), 0, 1), kSounding);
}

// Number 0 now belongs to the synthesizer, but the saved name stands for another port. The name
// must win, or a saved setup would move to the synthesizer without being asked.
TEST_F(BuiltInSynth, AConfigurationSavedWithAnotherPortKeepsThatPort) {
    JackPeer module(uniqueName("module"));
    // Saved when that port had the number 0.
    setProfileValue("Ports", "D0,65535");
    setProfileValue("Out1", module.inputName());
    ASSERT_TRUE(MidiLib_Ordinal4("D0,65535")) << pendingError();
    EXPECT_EQ(portName(0), module.inputName());
    // The text has to change with the numbering, as "D0" would now mean the synthesizer.
    EXPECT_NE(configText(), "D0,65535");
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    ASSERT_TRUE(MidiLib_Ordinal28(0xC0, 5, 0));
    ASSERT_TRUE(module.waitFor(1, 2s));
    EXPECT_EQ(module.received()[0].bytes, (Block{0xC0, 5}));
}

TEST_F(BuiltInSynth, GsDataSetsFromOrdinal42SetTheSynthesizer) {
    struct Case {
        const char* what;
        Block dataSet;
        bool sounds;
    };
    // The right checksum is 0x3C: 0x40 + 0x04 = 0x44, and 0x80 - 0x44 = 0x3C. 0x3D is off by one,
    // and the last case addresses device 0x11 in place of 0x10. Both must leave the volume as it
    // is, so the note still sounds.
    const Case cases[] = {
        {"no data set", {}, true},
        {"master volume 0",
         {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x00, 0x3C, 0xF7},
         false},
        {"master volume 0, bad checksum",
         {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x00, 0x3D, 0xF7},
         true},
        {"master volume 0 for device 0x11",
         {0xF0, 0x41, 0x11, 0x42, 0x12, 0x40, 0x00, 0x04, 0x00, 0x3C, 0xF7},
         true},
    };
    for (const Case& c : cases) {
        // No configuration is applied here, so each round plays through the default output, the
        // synthesizer.
        ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
        if (!c.dataSet.empty()) {
            ASSERT_TRUE(MidiLib_Ordinal42(c.dataSet.data(), c.dataSet.size())) << c.what;
        }
        ASSERT_TRUE(MidiLib_Ordinal28(0x90, 60, 100));
        std::this_thread::sleep_for(300ms);
        MidiLib_Ordinal10();
        // recording() also ends the synthesizer, so a volume of 0 set in one case does not carry
        // over to the next.
        const double level = rms(recording(), 0, 1);
        if (c.sounds) {
            EXPECT_GT(level, kSounding) << c.what;
        } else {
            EXPECT_LT(level, kSilent) << c.what;
        }
    }
}

// Two organ notes, which sound until they are released, without reverb or chorus, as a
// song file holds them: running status included. The song ends a beat after the notes.
Block organSong(std::uint32_t noteTicks) {
    // {93, 0} and {64, 100} have no status byte and take the one before. After 0x90, a velocity of
    // 0 releases the key, so {60, 0} and {64, 0} end the two notes.
    return track({{0, {0xC0, 16}},
                  {0, {0xB0, 91, 0}},
                  {0, {93, 0}},
                  {0, {0x90, 60, 100}},
                  {0, {64, 100}},
                  {noteTicks, {60, 0}},
                  {0, {64, 0}},
                  {96, {0xFF, 0x2F, 0}}});
}

// Plays the song to its end and compares the loudness at the start of the recording with that of
// its last 0.3 seconds.
TEST_F(BuiltInSynth, ASongPlaysThroughItAndEndsInSilence) {
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    const Block song = organSong(96);
    MidiLib_Ordinal21(96);
    ASSERT_TRUE(MidiLib_Ordinal41(song.data(), song.size(), 0));
    ASSERT_TRUE(MidiLib_Ordinal45()) << pendingError();
    const auto stop = waitForPost(4s);
    ASSERT_TRUE(stop);
    // One beat of notes and one beat of rest: 96 + 96 = 192 ticks.
    EXPECT_EQ(stop->lParam, 192);
    MidiLib_Ordinal16();
    MidiLib_Ordinal10();
    // The synthesizer is kept running after the song so that the file gets a tail in which a note
    // still held would be heard.
    std::this_thread::sleep_for(2s);
    const StereoSound sound = recording();
    // The notes last half a second, so this window also covers their release. The limit below is a
    // twentieth of its level, about 26 dB less.
    const double playing = rms(sound, 0, 0.6);
    EXPECT_GT(playing, kSounding);
    EXPECT_LT(rms(sound, seconds(sound) - 0.3, seconds(sound)), playing / 20)
        << "a held organ note would sound on at the playing level";
}

TEST_F(BuiltInSynth, AStopRequestReleasesTheSongsNotes) {
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    // The notes are 16 beats or 8 seconds long, so their own releases are far off when the stop is
    // requested after 400 ms. Silence at the end can then come just from the stop.
    const Block song = organSong(96 * 16);
    MidiLib_Ordinal21(96);
    ASSERT_TRUE(MidiLib_Ordinal41(song.data(), song.size(), 0));
    ASSERT_TRUE(MidiLib_Ordinal45()) << pendingError();
    std::this_thread::sleep_for(400ms);
    ASSERT_TRUE(MidiLib_Ordinal27());
    const auto stop = waitForPost(2s);
    ASSERT_TRUE(stop);
    // A position short of the release at tick 1536 shows that the song was cut off and did not run
    // out.
    EXPECT_LT(stop->lParam, 96 * 16);
    MidiLib_Ordinal16();
    MidiLib_Ordinal10();
    std::this_thread::sleep_for(2s);
    const StereoSound sound = recording();
    const double playing = rms(sound, 0, 0.4);
    EXPECT_GT(playing, kSounding);
    EXPECT_LT(rms(sound, seconds(sound) - 0.3, seconds(sound)), playing / 20)
        << "a held organ note would sound on at the playing level";
}

// Plays a key on a JACK source and expects the synthesizer to sound it, with no message sent by
// the test through the library.
TEST_F(BuiltInSynth, ThruPlaysAKeyboardOnIt) {
    JackPeer keyboard(uniqueName("keyboard"));
    // The saved text equals the one passed to Ordinal4 below, so the ports are found by the two
    // names and the keyboard need not be input number 0.
    setProfileValue("Ports", "D0,0");
    setProfileValue("Out1", kSynthPortName);
    setProfileValue("In", keyboard.outputName());
    ASSERT_TRUE(MidiLib_Ordinal4("D0,0")) << pendingError();
    ASSERT_EQ(portName(-1), keyboard.outputName());
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    ASSERT_TRUE(MidiLib_Ordinal22(0, 0)) << pendingError();
    // The key is pressed after this call, so the note is heard just if thru goes on working past
    // it.
    ASSERT_TRUE(MidiLib_Ordinal10());
    keyboard.send({0x90, 60, 100});
    std::this_thread::sleep_for(400ms);
    EXPECT_GT(rms(recording(), 0, 1), kSounding);
}

// Names an absent file first by the environment variable and then by the profile. Each time the
// port stays listed, the open fails with the file's path in its text, and a later open with a good
// file succeeds.
TEST_F(BuiltInSynth, AMissingSoundFontIsReportedWhenThePortOpens) {
    const std::string absent = temporary("absent").replace_extension(".sf2").string();
    const std::function<void()> chooseAbsent[] = {
        [&] { ::setenv(kSoundFontEnvironmentVariable, absent.c_str(), 1); },
        [&] {
            ::unsetenv(kSoundFontEnvironmentVariable);
            // The variable is removed first, so that the path in the profile is the one used.
            setProfileValue("SynthSoundFont", absent);
        },
    };
    for (const auto& choose : chooseAbsent) {
        choose();
        EXPECT_EQ(portName(0), kSynthPortName) << "listed although it cannot start";
        EXPECT_FALSE(MidiLib_Ordinal40(mainWindow.handle()));
        // This look without a buffer leaves the text in place for pendingError() below.
        EXPECT_EQ(MidiLib_Ordinal13(nullptr, 0), 1);
        const std::string text = pendingError();
        EXPECT_NE(text.find(kSynthPortName), std::string::npos) << text;
        EXPECT_NE(text.find("\"" + absent + "\" could not be loaded."), std::string::npos) << text;

        ::setenv(kSoundFontEnvironmentVariable, kSoundFont, 1);
        // The library is not ended in between, so a failed start must not be remembered as final.
        EXPECT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << "a later open tries again";
        setProfileValue("SynthSoundFont", "");
        // Ends the synthesizer that has just started, so the next round has to load its SoundFont
        // anew and meets the absent file.
        MidiLib_Ordinal34();
    }
}

} // namespace
} // namespace midilib::test
