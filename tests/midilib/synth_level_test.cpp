// The built-in synthesizer's output level against the fluidsynth command line with the same
// SoundFont and song.
#include "song_level.h"

#include <gtest/gtest.h>

namespace midilib::test {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Without an audio output the synthesizer makes sound just when the test calls for it, so the
// measurement does not depend on the machine's speed.
gssynth::GsSynthConfig offline() {
    gssynth::GsSynthConfig config;
    config.soundFont = kSoundFont;
    config.audioOutput = "none";
    return config;
}

TEST(SynthLevel, AFullGmSongSoundsAsLoudAsTheFluidsynthCommandLineAndNeverClips) {
    const GmSong song = makeGmSong(8);
    gssynth::GsSynth synth(offline());
    const Level ours = levelOf(renderThroughSynth(synth, song, 2.0));
    const auto reference = renderThroughFluidsynth(song, kSoundFont, ::testing::TempDir());
    ASSERT_TRUE(reference) << "the fluidsynth command line (package fluidsynth) did not run";
    const Level theirs = levelOf(*reference);
    // 3 dB is a factor of about 1.4 in amplitude. The whole rendering counts on both sides, the
    // quiet tail included.
    EXPECT_NEAR(ours.rmsDb, theirs.rmsDb, 3.0);
    EXPECT_EQ(ours.clipped, 0) << "peak " << ours.peak;
    EXPECT_LT(ours.peak, 1.0);
}

} // namespace
} // namespace midilib::test
