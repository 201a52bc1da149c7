// Loading songs into the track table of the running editor.
#include "midi/binding/midi_state.h"
#include "player/player_state.h"
#include "player/song_loader.h"
#include "player_fixture.h"

namespace player::test {
namespace {

using SongLoader = PlayerTest;

// With a single note in each track, the key heard at the port tells which track played.
Bytes oneNoteTrack(std::uint8_t key) {
    return scaleTrack(key, 1, 20000);
}

// Five tracks fill slots 0 to 4, then a song of two is loaded over them. Slots 0 and 1 take the
// new bytes, slots 2 to 4 keep the old ones, and the track count of 2 keeps those silent.
TEST_F(SongLoader, ShorterSongRefillsItsSlotsAndOnlyItsTracksPlay) {
    // Long enough that the pause comes before its end.
    std::vector<Bytes> five;
    for (std::uint8_t i = 0; i < 5; ++i) {
        five.push_back(scaleTrack(static_cast<std::uint8_t>(70 + i), 4, 50000));
    }
    ASSERT_EQ(loadMidiFile(writeSong("five.mid", songFile(five))), 0);
    stopThen(continuePause);
    ASSERT_TRUE(pumpUntil([] { return !midi::midiState().playing; }));

    const std::vector<Bytes> two{oneNoteTrack(60), oneNoteTrack(61)};
    // Taken after the stop, so notes of the five-track song lie before the mark and are not
    // counted.
    const std::size_t mark = captured().size();
    ASSERT_EQ(loadMidiFile(writeSong("two.mid", songFile(two))), 0);
    EXPECT_TRUE(player::playerState().songLoaded);
    EXPECT_EQ(player::playerState().songHeader.songTrackCount, 2);
    for (int slot = 0; slot < 5; ++slot) {
        const Bytes& expected = slot < 2 ? two[slot] : five[slot];
        EXPECT_EQ(player::playerState().trackTable.trackMemory[slot], expected) << "slot " << slot;
        EXPECT_EQ(player::playerState().trackTable.trackLength[slot], expected.size())
            << "slot " << slot;
    }
    // Through one repeat: the old tracks in slots 2 to 4 never sound.
    ASSERT_TRUE(pumpUntil([this] { return stops >= 2; }));
    const auto keys = notesFrom(mark);
    // Both keys must be present first, because the loop below would also pass on an empty list.
    EXPECT_TRUE(struck(60, mark) && struck(61, mark));
    for (int key : keys) {
        EXPECT_TRUE(key == 60 || key == 61) << "key " << key;
    }
}

// The message number is both the result expected from the load and the choice of which file the
// test builds.
struct FailedLoad {
    const char* what;
    int message;
};

class FailedLoads : public SongLoader, public ::testing::WithParamInterface<FailedLoad> {};

TEST_P(FailedLoads, LeaveNoSongLoadedAndNothingPlaying) {
    const std::vector<Bytes> three{oneNoteTrack(60), oneNoteTrack(61), oneNoteTrack(62)};
    Bytes file = songFile(three);
    // Nothing writes this path, so the case that keeps it tries to load a file that does not
    // exist.
    std::string path = songs.file("missing.mid");
    if (GetParam().message == 1038) {
        // Only half of the third track is cut away. The first two tracks stay whole and are read
        // before the file runs out.
        file.resize(file.size() - three[2].size() / 2);
        path = writeSong("short.mid", file);
    } else if (GetParam().message == 1006) {
        // 25 frames a second with no ticks in a frame: no time can be given to an event.
        path = writeSong("smpte.mid", songFile(three, 0xE700));
    }
    // Set beforehand, so that finding it false afterwards shows the failed load cleared it.
    player::playerState().songLoaded = true;

    EXPECT_EQ(loadMidiFile(path), GetParam().message);
    EXPECT_FALSE(player::playerState().songLoaded);
    EXPECT_FALSE(midi::midiState().playing);
    if (GetParam().message == 1038) {
        // Tracks read before the failure stay in the table, so songLoaded and not the table says
        // whether there is a song.
        EXPECT_EQ(player::playerState().trackTable.trackMemory[0], three[0]);
        EXPECT_EQ(player::playerState().trackTable.trackMemory[1], three[1]);
    }
    if (GetParam().message == 1006) {
        ASSERT_EQ(boxes.size(), 1u);
        EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    }
}

// The names become part of the test names, so they must be unique and hold only letters, digits
// and underscores.
INSTANTIATE_TEST_SUITE_P(Files, FailedLoads,
                         ::testing::Values(FailedLoad{"Missing", 1034},
                                           FailedLoad{"EndsInsideTheThirdTrack", 1038},
                                           FailedLoad{"LibraryRefusesTheDivision", 1006}),
                         [](const auto& info) { return std::string(info.param.what); });

} // namespace
} // namespace player::test
