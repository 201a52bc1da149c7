// The MIDI menu's items as the menu bar opens, with the real library's status.
#include "midi/binding/midi_state.h"
#include "midi/binding/port_state.h"
#include "player/midi_menu.h"
#include "player/song_loader.h"
#include "player_fixture.h"

namespace player::test {
namespace {

// Each test gets a menu bar built here, so updateMidiMenu can be called on it directly and its
// effect read back by command id. The song and the MIDI state behind it are the running editor's.
class MidiMenu : public PlayerTest {
protected:
    void SetUp() override {
        PlayerTest::SetUp();
        menu = CreateMenu();
        const HMENU midiPopup = CreatePopupMenu();
        AppendMenu(midiPopup, MF_STRING, 1276, "Load MIDI &File\tCtrl+F");
        // The play, rewind and local items start greyed and the load item does not, so a test that
        // later finds play or rewind usable has seen the update do it.
        AppendMenu(midiPopup, MF_STRING | MF_GRAYED, 1277, "&Play/Pause\tCtrl+P");
        AppendMenu(midiPopup, MF_STRING | MF_GRAYED, 1278, "&Rewind\tCtrl+R");
        AppendMenu(midiPopup, MF_SEPARATOR, 0, nullptr);
        AppendMenu(midiPopup, MF_STRING, 1279, "&Thru\tCtrl+T");
        AppendMenu(midiPopup, MF_STRING | MF_GRAYED, 1280, "&Local\tCtrl+L");
        const HMENU setupPopup = CreatePopupMenu();
        AppendMenu(setupPopup, MF_STRING, 1725, "&Directories...");
        AppendMenu(setupPopup, MF_SEPARATOR, 0, nullptr);
        AppendMenu(setupPopup, MF_STRING | MF_GRAYED, 1726, "MIDI &Controller");
        AppendMenu(setupPopup, MF_SEPARATOR, 0, nullptr);
        AppendMenu(setupPopup, MF_STRING, 1727, "MIDI Ports");
        // Once attached as popups, both submenus belong to the menu bar, and the single
        // DestroyMenu in TearDown frees all three.
        AppendMenu(menu, MF_POPUP, reinterpret_cast<std::uintptr_t>(midiPopup), "&MIDI");
        AppendMenu(menu, MF_POPUP, reinterpret_cast<std::uintptr_t>(setupPopup), "Se&tup");
    }
    void TearDown() override {
        DestroyMenu(menu);
        PlayerTest::TearDown();
    }

    // GetMenuState answers with all bits set for a command it cannot find, so a missing item would
    // read as greyed, and as checked below.
    bool grayed(UINT command) const {
        return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }
    bool checked(UINT command) const {
        return (GetMenuState(menu, command, MF_BYCOMMAND) & MF_CHECKED) != 0;
    }
    // The text comes back whole, with the ampersand, the tab and the shortcut, so comparisons must
    // include them.
    std::string text(UINT command) const {
        char buffer[80] = {};
        GetMenuString(menu, command, buffer, sizeof buffer, MF_BYCOMMAND);
        return buffer;
    }

    // A successful load starts the song at once, so tests that need it stopped must stop it
    // themselves.
    void loadSong() {
        ASSERT_EQ(loadMidiFile(writeSong("song.mid", songFile({scaleTrack(60, 8, 50000)}))), 0);
    }

    HMENU menu = nullptr;
};

TEST_F(MidiMenu, WithoutASongPlayPauseAndRewindAreGreyed) {
    updateMidiMenu(menu);
    EXPECT_FALSE(grayed(1276));
    EXPECT_TRUE(grayed(1277));
    EXPECT_TRUE(grayed(1278));
    EXPECT_EQ(text(1277), "&Play/Pause\tCtrl+P");
}

TEST_F(MidiMenu, PlayPauseReadsPauseWhilePlayingAndPlayWhenStopped) {
    loadSong();
    updateMidiMenu(menu);
    EXPECT_EQ(text(1277), "&Pause\tCtrl+P");
    EXPECT_FALSE(grayed(1277));
    EXPECT_FALSE(grayed(1278));
    EXPECT_TRUE(midi::midiState().playing) << "the check leaves a playing song alone";

    // The stop completes through window messages, so the menu is only looked at again once the
    // pump has seen playing go false.
    stopThen(continuePause);
    ASSERT_TRUE(pumpUntil([] { return !midi::midiState().playing; }));
    updateMidiMenu(menu);
    EXPECT_EQ(text(1277), "&Play\tCtrl+P");
    EXPECT_FALSE(grayed(1277));
    EXPECT_FALSE(grayed(1278));
}

TEST_F(MidiMenu, WithMidiOffEveryMidiCommandButThePortsIsGreyed) {
    loadSong();
    stopThen(continuePause);
    ASSERT_TRUE(pumpUntil([] { return !midi::midiState().playing; }));
    updateMidiMenu(menu);
    // Play is usable before MIDI is turned off, so the greying that follows can only come from
    // midiEnabled.
    ASSERT_FALSE(grayed(1277));
    midi::midiState().midiEnabled = 0;
    updateMidiMenu(menu);
    for (UINT command : {1276u, 1277u, 1278u, 1280u, 1726u}) {
        EXPECT_TRUE(grayed(command)) << command;
    }
    EXPECT_FALSE(grayed(1727));
}

// The first two fields are put into the MIDI state, the last two are what the item must show.
struct ThruCase {
    bool available;
    bool on;
    bool checked;
    bool grayed;
};

class ThruItem : public MidiMenu, public ::testing::WithParamInterface<ThruCase> {};

TEST_P(ThruItem, IsCheckedWhenOnAndAvailable) {
    midi::midiState().thruAvailable = GetParam().available;
    midi::midiState().thruOn = GetParam().on;
    // The item first gets the opposite mark, so the update has to change it: for {true, true,
    // true, false} it starts unchecked and must end checked.
    CheckMenuItem(menu, 1279, MF_BYCOMMAND | (GetParam().checked ? MF_UNCHECKED : MF_CHECKED));
    updateMidiMenu(menu);
    EXPECT_EQ(checked(1279), GetParam().checked);
    EXPECT_EQ(grayed(1279), GetParam().grayed);
}

// All four combinations: availability alone decides the greying, and the check needs both flags.
// Thru that is on but unavailable shows greyed and unchecked.
INSTANTIATE_TEST_SUITE_P(MidiMenu, ThruItem,
                         ::testing::Values(ThruCase{true, true, true, false},
                                           ThruCase{true, false, false, false},
                                           ThruCase{false, true, false, true},
                                           ThruCase{false, false, false, true}));

} // namespace
} // namespace player::test
