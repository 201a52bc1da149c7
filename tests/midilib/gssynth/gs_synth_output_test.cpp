// Opening the synthesizer: the SoundFont and audio output settings.
#include "gs_test_support.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace {

using gssynth::GsSynth;
using gssynth::GsSynthError;
using namespace gstest;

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
    config.audioOutput.clear();
    GsSynth synth(config);
    ::unsetenv(gssynth::kAudioEnvironmentVariable);
    EXPECT_EQ(synth.audioOutput(), "none");
}

TEST(GsSynthOutput, WithoutAChoiceTheInstalledGeneralMidiSoundFontLoads) {
    gssynth::GsSynthConfig config = offlineConfig();
    config.soundFont.clear();
    GsSynth synth(config);
    EXPECT_TRUE(std::filesystem::exists(synth.soundFontPath())) << synth.soundFontPath();
}

TEST(GsSynthOutput, FileOutputWritesAWavFile) {
    const auto path = std::filesystem::path(::testing::TempDir()) / "gssynth-output.wav";
    std::filesystem::remove(path);
    {
        gssynth::GsSynthConfig config = offlineConfig();
        config.audioOutput = "file";
        config.wavFile = path.string();
        GsSynth synth(config);
        EXPECT_EQ(synth.audioOutput(), "file");
        synth.send(noteOn(0, 60));
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
    }
    std::ifstream file(path, std::ios::binary);
    char header[12] = {};
    file.read(header, sizeof header);
    EXPECT_EQ(std::string(header, 4), "RIFF");
    EXPECT_EQ(std::string(header + 8, 4), "WAVE");
    EXPECT_GT(std::filesystem::file_size(path), 44u);
}

TEST(GsSynthOutput, FailuresAreReportedWithAText) {
    gssynth::GsSynthConfig missingFont = offlineConfig();
    missingFont.soundFont = (std::filesystem::path(::testing::TempDir()) / "absent.sf2").string();
    EXPECT_THROW(GsSynth{missingFont}, GsSynthError);

    gssynth::GsSynthConfig unknownDriver = offlineConfig();
    unknownDriver.audioOutput = "no-such-driver";
    EXPECT_THROW(GsSynth{unknownDriver}, GsSynthError);
}

} // namespace
