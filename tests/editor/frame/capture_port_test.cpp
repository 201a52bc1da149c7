// The running editor with MIDI, as the bytes leave MIDILib.DLL at its capture port: the
// choice of an earlier run names the capture port as the one output, and the machine has
// an output device and no input.
#include "../../support/gs_reset.h"
#include "../../support/message_texts.h"
#include "../player/song_files.h"
#include "capture_file.h"
#include "capture_port_fixture.h"
#include "editor_fixture.h"
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "frame/top/command_dispatch.h"
#include "gs/value_table.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "pages/page_framework.h"
#include "platform/controls.h"
#include "platform/menus.h"
#include "platform/profile.h"
#include "player/song_loader.h"

#include <algorithm>
#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace {

constexpr const char* kGsReset = test_support::kGsResetHex;
// Note-on for channel 1 with key 65 (hex 41) at velocity 110 (hex 6E). Finding it nowhere in a
// capture shows that the fanfare did not start.
constexpr const char* kFanfareFirstNote = "90 41 6E";

// The damper pedal released on all 16 channels of the one port.
std::vector<std::string> sustainReleases() {
    std::vector<std::string> released;
    for (int channel = 0; channel < 16; ++channel) {
        // "B%X 40 00" gives eight characters and the closing null, which fits in twelve. Channel
        // 10 becomes "BA 40 00": a control change on that channel, controller 64, value 0.
        char hex[12];
        std::snprintf(hex, sizeof hex, "B%X 40 00", channel);
        released.emplace_back(hex);
    }
    return released;
}

// The result counts from the start of the list, not from `from`, and is -1 when the text is
// absent. `from` must not exceed the list's size, since it is added to begin() unchecked.
std::ptrdiff_t indexOf(const std::vector<std::string>& messages, const std::string& wanted,
                       std::ptrdiff_t from = 0) {
    const auto found = std::find(messages.begin() + from, messages.end(), wanted);
    return found == messages.end() ? -1 : found - messages.begin();
}

TEST_F(CapturePortTest, StartUpEndsTheFanfareThenTellsOfTheMissingInputThenSendsThePatch) {
    // Comparing the whole list also proves that no other box came up during the start-up.
    ASSERT_EQ(boxTexts(), std::vector<std::string>{test_support::messageText(1030)});
    // The fixture's onBox stores hwndAbout at the moment each box appears. A single null entry
    // therefore means one box, shown while no About window was open.
    EXPECT_EQ(aboutOpenAtBox, std::vector<HWND>{nullptr}) << "told once the About box closed";
    // The box's closer cuts the fanfare short, so how much of it was heard varies.
    const auto messages = capturedHex();
    ASSERT_FALSE(messages.empty());
    const auto released = sustainReleases();
    // The search wants all sixteen releases next to each other and in channel order, so a message
    // in between would make it fail.
    const auto pedal =
        std::search(messages.begin(), messages.end(), released.begin(), released.end());
    ASSERT_NE(pedal, messages.end()) << "the fanfare's stop releases the pedal";
    // A patch still at its defaults adds nothing after the reset, so the reset is the last message
    // of the capture.
    EXPECT_EQ(messages.back(), kGsReset) << "New sends the patch after the fanfare";
    EXPECT_FALSE(midi::midiState().playing);
}

// KZQMIDI.INI says Fanfare=0 before the start.
class StartUpWithoutFanfare : public CapturePortTest {
protected:
    void SetUp() override {
        // This has to come before the base SetUp, which starts the editor and so reads the
        // setting. The windowsDirectory member is set when the fixture is built, so the file
        // already goes to the test's own folder.
        WritePrivateProfileString("Zandor!", "Fanfare", "0", "KZQMIDI.INI");
        CapturePortTest::SetUp();
    }
};

TEST_F(StartUpWithoutFanfare, NoAboutBoxNoFanfareYetThePatchIsSentAndAboutStillPlaysIt) {
    EXPECT_EQ(startUpAboutBox.closedCount(), 0) << "no About box at start-up";
    EXPECT_EQ(boxTexts(), std::vector<std::string>{test_support::messageText(1030)});
    const auto messages = capturedHex();
    ASSERT_FALSE(messages.empty());
    EXPECT_EQ(messages.front(), kGsReset) << "the patch, with nothing before it";
    EXPECT_EQ(indexOf(messages, kFanfareFirstNote), -1);
    EXPECT_EQ(std::ranges::count(messages, kGsReset), 1);

    // The capture file only grows, so its present length is the index of the first message that
    // About will add.
    const std::size_t before = messages.size();
    // SendMessage comes back only when the command is done, which includes the life of the About
    // box. The closer must be armed beforehand, or nothing would end the box.
    startUpAboutBox.arm();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kAbout, 0);
    startUpAboutBox.disarm();
    EXPECT_EQ(startUpAboutBox.closedCount(), 1);
    const auto after = capturedHex();
    ASSERT_GT(after.size(), before);
    EXPECT_EQ(after[before], kGsReset) << "the fanfare begins";
}

TEST_F(CapturePortTest, AboutSendsThePatchAgainOnceTheFanfareHasEnded) {
    // The step moves a level off its default, so that the patch has something to send after its
    // reset. It also sends a message of its own, which is why the count is taken afterwards.
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN, MAKELPARAM(0, 4324 + 74));
    const std::size_t before = captured().size();
    startUpAboutBox.arm();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1826, 0);
    startUpAboutBox.disarm();
    // One box was closed during the start-up in SetUp and one just now.
    EXPECT_EQ(startUpAboutBox.closedCount(), 2);
    auto messages = capturedHex();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(before));
    // Three is the least that keeps the checks below on different messages: the fanfare's reset in
    // front, then the patch's reset and the level as the last two.
    ASSERT_GE(messages.size(), 3u);
    EXPECT_EQ(messages.front(), kGsReset) << "the fanfare";
    EXPECT_EQ(messages[messages.size() - 2], kGsReset) << "Reset to Current after the box";
    EXPECT_EQ(messages.back(), "F0 41 10 42 12 40 11 19 65 31 F7") << "with the changed level";
}

TEST_F(CapturePortTest, ExitWhileASongPlaysStopsItBeforeTheLibraryCloses) {
    const std::string song = windowsFolder.file("scale.mid");
    player::test::writeFile(song,
                            player::test::songFile({player::test::scaleTrack(60, 8, 100000)}));
    // Loading is enough to start the song; no separate play command is sent.
    ASSERT_EQ(player::loadMidiFile(song), 0);
    // Waits for key 60 (hex 3C) at velocity 100 (hex 64) in the capture, so that the song is
    // really sounding when Exit arrives. Messages are dispatched meanwhile, and the wait gives up
    // after the fixture's ten seconds.
    ASSERT_TRUE(pumpMessagesUntil([this] { return indexOf(capturedHex(), "90 3C 64") >= 0; }));
    // No menu is really opened here, so the message that Windows would send at that moment is sent
    // by hand; the handler then sets the item's text.
    SendMessage(frame::frameState().hwndMain, WM_INITMENU,
                reinterpret_cast<WPARAM>(frame::frameState().hMenuMain), 0);
    char text[40] = {};
    GetMenuString(frame::frameState().hMenuMain, 1277, text, sizeof text, MF_BYCOMMAND);
    EXPECT_STREQ(text, "&Pause\tCtrl+P") << "the menu is brought up to date as it opens";

    // Posted rather than sent, so that the main loop itself takes the command and then ends with
    // the result checked next.
    PostMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kExit, 0);
    EXPECT_EQ(runLoop(), 0);
    EXPECT_FALSE(midi::midiState().playing);
    const auto messages = capturedHex();
    const auto released = sustainReleases();
    EXPECT_NE(std::search(messages.begin(), messages.end(), released.begin(), released.end()),
              messages.end())
        << "the song was stopped first";
}

TEST_F(CapturePortTest, ActivationRebuildsThePortListOnlyWhenTheLibrarysChoiceChanged) {
    // The start-up has written this file. With it gone, its return is the sign that the port list
    // was stored again.
    std::filesystem::remove(windowsFolder.file("KZQMIDI.INI"));
    SendMessage(frame::frameState().hwndMain, WM_ACTIVATEAPP, 1, 0);
    EXPECT_FALSE(std::filesystem::exists(windowsFolder.file("KZQMIDI.INI")))
        << "an unchanged choice writes nothing";

    // Another program doubles the output in the shared library.
    const std::string single = frame::frameState().szMidiLibConfig;
    // From a text such as "D0,65535" this takes the "0" between the first letter and the comma;
    // the next line then builds "D0+0,65535", the same port named twice.
    const std::string port = single.substr(1, single.find(',') - 1);
    const std::string doubled = "D" + port + "+" + port + single.substr(single.find(','));
    // The library is changed directly, so the editor's szMidiLibConfig still holds the old choice.
    // The next activation finds the two different.
    ASSERT_TRUE(midi::midiLib.applyConfig(doubled.c_str()));
    // A wParam of 0 says the program is being left, and the count must stay at one even though the
    // library already has two.
    SendMessage(frame::frameState().hwndMain, WM_ACTIVATEAPP, 0, 0);
    EXPECT_EQ(midi::midiState().outPortCount, 1) << "only an activation looks";
    SendMessage(frame::frameState().hwndMain, WM_ACTIVATEAPP, 1, 0);
    EXPECT_EQ(midi::midiState().outPortCount, 2);
    EXPECT_TRUE(std::filesystem::exists(windowsFolder.file("KZQMIDI.INI")));
    EXPECT_TRUE(midi::midiState().midiSetupDone);
}

TEST_F(CapturePortTest, AnAboutBoxOverTheScaleTuningPageLeavesThePagesPictureToThePage) {
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 2250, 0);
    // Makes sure the page is open before the box goes over it; otherwise the test would pass
    // without trying anything.
    ASSERT_EQ(frame::frameState().curPageCmd, 2250);
    startUpAboutBox.arm();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1826, 0);
    startUpAboutBox.disarm();
    // The page's picture is released with the page, not by the box: a leak check sees the rest.
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 2247, 0);
    EXPECT_EQ(frame::frameState().curPageCmd, 2247);
}

TEST_F(CapturePortTest, ALineStepOnPartLevelLeavesTheLibraryAsItsDataSet) {
    ASSERT_EQ(frame::frameState().curPageCmd, 2247);
    const HWND partLevel = GetDlgItem(frame::frameState().hwndPage, 4324 + 74);
    ASSERT_NE(partLevel, nullptr);
    const std::size_t before = captured().size();
    // The scroll code travels in wParam. The low word of lParam is the position, unused for a line
    // step, and the high word names the control by its identifier, 4324 + 74 = 4398.
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN, MAKELPARAM(0, 4324 + 74));
    auto messages = captured();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(messages.size(), 1u);
    // Hex 65 is the level 101, and the byte before F7 is the checksum over address and data: 40 +
    // 11 + 19 + 65 is hex CF, or 207, which leaves 79 after division by 128, and 128 - 79 = 49,
    // hex 31.
    EXPECT_EQ(messages[0].hex, "F0 41 10 42 12 40 11 19 65 31 F7") << "Part 1 level 101";
    EXPECT_TRUE(frame::patchState().patchDirty);
}

TEST_F(CapturePortTest, ResetToCurrentSendsTheResetThenTheChangesPaced) {
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_LINEDOWN, MAKELPARAM(0, 4324 + 74));
    const std::size_t before = captured().size();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1245, 0);
    auto messages = captured();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(before));
    // The reset and the one value that differs from its default; values still at their defaults
    // are not sent.
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].hex, "F0 41 10 42 12 40 00 7F 00 41 F7");
    EXPECT_EQ(messages[1].hex, "F0 41 10 42 12 40 11 19 65 31 F7");
    // Only a lower bound of 50 milliseconds is checked, so a slow machine cannot fail the test.
    EXPECT_GE(messages[1].micros - messages[0].micros, 50000) << "the reset's pause";
}

} // namespace
