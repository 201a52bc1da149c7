// The fanfare played through a General MIDI synthesizer, rendered off-line.
#include "loaded_library.h"

#include <cmath>
#include <filesystem>
#include <fluidsynth.h>
#include <gtest/gtest.h>
#include <vector>

namespace {

constexpr const char* soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
constexpr int sampleRate = 22050;

TEST(KzqmidiFanfareSynth, PlaysToItsEndWithSound) {
    // The sound font belongs to the machine and not to the tests, so its absence skips the test
    // instead of failing it.
    if (!std::filesystem::exists(soundFont))
        GTEST_SKIP() << "no " << soundFont;
    LoadedLibrary library;
    const ResourceEntry* entry = library.find(ResourceKind::RawData, "AboutMFF");
    ASSERT_NE(entry, nullptr);

    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", sampleRate);
    // The player's clock follows the samples rendered, not the time of day, so the loop below can
    // run as fast as the machine allows and still gets the same timing.
    fluid_settings_setstr(settings, "player.timing-source", "sample");
    fluid_settings_setint(settings, "synth.lock-memory", 0);
    fluid_synth_t* synth = new_fluid_synth(settings);
    ASSERT_NE(fluid_synth_sfload(synth, soundFont, 1), FLUID_FAILED);
    fluid_player_t* player = new_fluid_player(synth);
    ASSERT_EQ(fluid_player_add_mem(player, entry->data, entry->size), FLUID_OK);
    ASSERT_EQ(fluid_player_play(player), FLUID_OK);

    std::vector<float> left(512), right(512);
    long frames = 0;
    long lastSound = 0;
    // The limit of one minute of sound keeps a song that never ends from hanging the test; the
    // status check after the loop then fails.
    while (fluid_player_get_status(player) == FLUID_PLAYER_PLAYING && frames < 60L * sampleRate) {
        fluid_synth_write_float(synth, 512, left.data(), 0, 1, right.data(), 0, 1);
        // Samples up to 0.01 count as silence, so the faint end of a dying note does not push
        // lastSound on.
        for (int i = 0; i < 512; ++i)
            if (std::fabs(left[i]) > 0.01f || std::fabs(right[i]) > 0.01f)
                lastSound = frames + i;
        frames += 512;
    }
    EXPECT_EQ(fluid_player_get_status(player), FLUID_PLAYER_DONE);
    // A little over 17 beats at 112 to the minute, then the last notes die away.
    EXPECT_NEAR(fluid_player_get_total_ticks(player) / 96.0, 17.5, 0.5);
    // 17.5 beats at 112 to the minute last about 9.4 seconds, and the rest is the dying away.
    EXPECT_NEAR(static_cast<double>(lastSound) / sampleRate, 9.8, 1.0);

    // The player uses the synthesizer and the synthesizer the settings, so they are deleted in the
    // reverse order of creation.
    delete_fluid_player(player);
    delete_fluid_synth(synth);
    delete_fluid_settings(settings);
}

} // namespace
