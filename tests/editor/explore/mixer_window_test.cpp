// The Mixer on the real start-up at the capture port: Mute and Solo change what the module
// plays and never the patch; every muted note ends; hearing a Part again brings the module
// back to the patch exactly; the bars edit the patch as the pages do.
#include "explore/windows/mixer_window.h"
#include "midi/binding/midi_transmission.h"
#include "midi/tools/keyboard/keyboard_window.h"
#include "pages/undo_steps.h"
#include "window_fixture.h"

#include <QKeyEvent>

namespace explore::test {
namespace {

using namespace std::chrono_literals;

// Clicks and scrolls the Mixer's strips by message and then compares the patch with what the
// module holds after the captured traffic. toggle() and the scroll steps settle first, so that
// what they cause has gone out before onModule() or module() is read. The recurring check is that
// muting moves the module away from the patch, and that ending the mutes and solos makes the two
// equal again byte for byte.
constexpr int kReceiveVolume = 62;
constexpr int kPartLevel = 74;
constexpr WPARAM kKeyboardCommand = 1281;

class MixerWindow : public ExploreWindowTest {
protected:
    // A fatal failure in SetUp keeps the test body from running, so the tests can use the window
    // without checking it again.
    void SetUp() override {
        ExploreWindowTest::SetUp();
        window = openToolAtCapturePort(kMixerCommand, "Mixer");
        ASSERT_NE(window, nullptr);
    }
    // The keyboard is closed here for whichever test ran, and before its state is replaced. The
    // base fixture goes last.
    void TearDown() override {
        closeMixer();
        midi::closeKeyboard();
        midi::keyboardState() = {};
        ExploreWindowTest::TearDown();
    }

    // Takes a Part number, not a block. One click flips the box, so the same call sets a mute and
    // later ends it.
    void toggle(int part, MixerColumn column) {
        click(window, mixerControlId(gs::partToBlock(part), column));
        settle();
    }
    std::vector<std::uint8_t> savedFile() { return files::patchFileBytes(patch()); }

    HWND window = nullptr;
};

TEST_F(MixerWindow, MuteAndSoloChangeTheModuleAndNeverThePatch) {
    // The level is moved off its default of 100 so that the end of the test can tell a return to
    // the patch from a return to the defaults. The edit comes before the file bytes, the stream
    // and the dirty flag are noted, as these must stay the same from there on.
    gs::lookupParam(patch(), kPartLevel, 3).current[0] = 90;
    pages::noteSavedPatch();
    const auto file = savedFile();
    const gs::PatchStream stream = pages::currentPatchStream();
    const bool dirty = frame::patchState().patchDirty;

    toggle(3, MixerColumn::Mute);
    EXPECT_EQ(onModule(kPartLevel, 3), 0);
    EXPECT_EQ(onModule(kReceiveVolume, 3), 0) << "a song's volume cannot lift the mute";
    EXPECT_EQ(onModule(kPartLevel, 4), 100);
    toggle(5, MixerColumn::Solo);
    toggle(7, MixerColumn::Solo);
    // With 5 and 7 soloed the other fourteen Parts go to 0, whether muted themselves, as 3 is, or
    // not.
    for (int part = 1; part <= 16; ++part) {
        const bool heard = part == 5 || part == 7;
        EXPECT_EQ(onModule(kPartLevel, gs::partToBlock(part)), heard ? 100 : 0) << part;
    }
    toggle(7, MixerColumn::Mute); // muted and soloed: silent
    EXPECT_EQ(onModule(kPartLevel, gs::partToBlock(7)), 0);
    EXPECT_EQ(savedFile(), file);

    // The order passes through mixed states. Once 5 is no longer soloed, 7 is the only solo and is
    // muted, so no Part is heard; once 7 has lost its solo, just the mutes of 7 and 3 remain.
    for (auto [part, column] : {std::pair{5, MixerColumn::Solo},
                                {7, MixerColumn::Solo},
                                {7, MixerColumn::Mute},
                                {3, MixerColumn::Mute}}) {
        toggle(part, column);
    }
    EXPECT_TRUE(sameBytes(module(), patch())) << "every Part heard: the module is the patch";
    EXPECT_EQ(onModule(kPartLevel, 3), 90);
    EXPECT_EQ(savedFile(), file);
    EXPECT_EQ(pages::currentPatchStream(), stream);
    EXPECT_EQ(frame::patchState().patchDirty, dirty);
    EXPECT_FALSE(gs::undoStep(frame::patchState().history)) << "no step to undo";
}

TEST_F(MixerWindow, EveryNoteOfAMutedPartEndsAndTheKeyboardAndASongPlayOn) {
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, kKeyboardCommand, 0);
    HWND keyboard = FindWindow(nullptr, "Keyboard");
    ASSERT_NE(keyboard, nullptr);
    QWidget* keys = widgetOf(GetDlgItem(keyboard, midi::kKeysId));
    // The key press is posted, so it is handled only when the wait below pumps messages.
    QCoreApplication::postEvent(keys,
                                new QKeyEvent(QEvent::KeyPress, Qt::Key_Z, Qt::NoModifier, "z"));
    loadSong(); // on channel 1, Part 1's
    ASSERT_TRUE(player::playSong());
    // The mute has to fall while notes are sounding, or the messages that end them would prove
    // nothing.
    pumpMessagesUntil([&] { return soundingNotes(captured()) >= 2; }, 3s);
    const std::size_t before = captured().size();
    toggle(1, MixerColumn::Mute);

    const auto all = captured();
    const std::vector<std::string> after(all.begin() + static_cast<long>(before), all.end());
    // On channel 1, B0 78 is All Sound Off and B0 7B is All Notes Off. The search starts at the
    // messages captured after the mute was begun, so an earlier reset cannot satisfy it.
    EXPECT_NE(std::find(after.begin(), after.end(), "B0 78 00"), after.end());
    EXPECT_NE(std::find(after.begin(), after.end(), "B0 7B 00"), after.end());
    EXPECT_EQ(onModule(kPartLevel, 1), 0);
    // The song goes on to its next note; the muted Part plays it unheard.
    pumpMessagesUntil(
        [&] {
            const auto now = captured();
            return std::count_if(now.begin() + static_cast<long>(before), now.end(),
                                 [](const std::string& m) { return m.rfind("90 ", 0) == 0; }) > 0;
        },
        3s);
    EXPECT_TRUE(midi::midiState().playing);
    QCoreApplication::postEvent(keys,
                                new QKeyEvent(QEvent::KeyRelease, Qt::Key_Z, Qt::NoModifier, "z"));
    // The release still has to go out while the Part is muted: 80 30 00 is the note-off for note
    // 48 on channel 1, the end of the note that Z began.
    pumpMessagesUntil([&] { return captured().back() == "80 30 00"; }, 3s);
    EXPECT_EQ(captured().back(), "80 30 00");
    // The text after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

TEST_F(MixerWindow, ALevelEditWhileMutedChangesThePatchAndTheModuleStaysSilent) {
    const int bar = mixerControlId(gs::partToBlock(2), MixerColumn::LevelBar);
    toggle(2, MixerColumn::Mute);
    // These scroll messages carry the position in the low word of lParam and the bar's id in the
    // high word. SB_ENDSCROLL closes the movement, and the single Undo below takes the whole edit
    // back from 60 to 100.
    SendMessage(window, WM_HSCROLL, SB_THUMBPOSITION, MAKELPARAM(60, bar));
    SendMessage(window, WM_HSCROLL, SB_ENDSCROLL, MAKELPARAM(0, bar));
    settle();
    EXPECT_EQ(gs::lookupParam(patch(), kPartLevel, 2).current[0], 60);
    EXPECT_EQ(onModule(kPartLevel, 2), 0);
    EXPECT_TRUE(frame::patchState().patchDirty);

    SendMessage(frame::frameState().hwndMain, WM_COMMAND, kUndoCommand, 0);
    settle();
    EXPECT_EQ(gs::lookupParam(patch(), kPartLevel, 2).current[0], 100);
    EXPECT_EQ(onModule(kPartLevel, 2), 0) << "the undo is silent too";
    char shown[8] = {};
    GetDlgItemText(window, mixerControlId(gs::partToBlock(2), MixerColumn::LevelValue), shown,
                   sizeof shown);
    EXPECT_STREQ(shown, "100") << "the strip follows the undo";

    SendMessage(window, WM_HSCROLL, SB_LINERIGHT, MAKELPARAM(0, bar));
    SendMessage(window, WM_HSCROLL, SB_ENDSCROLL, MAKELPARAM(0, bar));
    settle();
    // One line to the right of 100 is 101. The Part is still muted at this point, so the
    // comparison after the next toggle shows that a level edited in silence reaches the module
    // when the Part is heard again.
    EXPECT_EQ(gs::lookupParam(patch(), kPartLevel, 2).current[0], 101);
    toggle(2, MixerColumn::Mute);
    EXPECT_TRUE(sameBytes(module(), patch()));
}

TEST_F(MixerWindow, ClosingEndsEveryMuteAndSolo) {
    toggle(4, MixerColumn::Mute);
    toggle(9, MixerColumn::Solo);
    // While a Part is held silent, the patch sends through a MutingTransmission. After closing,
    // the plain MidiTransmission has to be back in its place, or edits would go on through a
    // muting that no window controls.
    EXPECT_NE(dynamic_cast<MutingTransmission*>(frame::patchState().patchMidi), nullptr);
    // The close is posted and runs inside the pump, so the wait watches the state's window handle
    // for its end.
    PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0);
    pumpMessagesUntil([] { return exploreState().mixer.window == nullptr; }, 3s);
    settle();
    EXPECT_EQ(FindWindow(nullptr, "Mixer"), nullptr);
    EXPECT_TRUE(sameBytes(module(), patch()));
    EXPECT_NE(dynamic_cast<midi::MidiTransmission*>(frame::patchState().patchMidi), nullptr);

    SendMessage(frame::frameState().hwndMain, WM_COMMAND, kMixerCommand, 0);
    window = FindWindow(nullptr, "Mixer");
    ASSERT_NE(window, nullptr);
    // A window opened again starts with its boxes clear, in step with the mutes that closing
    // ended.
    EXPECT_EQ(IsDlgButtonChecked(window, mixerControlId(4, MixerColumn::Mute)), BST_UNCHECKED);
    char tone[32] = {};
    GetDlgItemText(window, mixerControlId(0, MixerColumn::Tone), tone, sizeof tone);
    EXPECT_STREQ(tone, "Standard Set");
    GetDlgItemText(window, mixerControlId(1, MixerColumn::Tone), tone, sizeof tone);
    EXPECT_STREQ(tone, "Piano 1");
}

} // namespace
} // namespace explore::test
