// The Keyboard window on the real start-up with MIDILib.DLL: notes from the computer keys
// and the mouse, on the selected Part's channel, at the capture port; nothing left sounding.
#include "../../platform/window_access.h"
#include "midi/tools/keyboard/keyboard_state.h"
#include "midi/tools/keyboard/keyboard_window.h"
#include "midi/tools/keyboard/piano_keys.h"
#include "platform/controls.h"
#include "setup_fixture.h"

#include <QMouseEvent>

namespace midi::test {
namespace {

using namespace std::chrono_literals;

// The menu command that opens the Keyboard window, sent to the main window as a menu choice would
// be.
constexpr WPARAM kKeyboardCommand = 1281;

// Input is posted to the keys widget as Qt events and the outcome is read from what the capture
// port received, so a test covers the whole way from key to port. Posted events wait in the queue
// until sent() or another pump runs the message loop. Calls to sent() within one test are
// cumulative: each returns everything since sentBefore, not only what is new.
class KeyboardWindow : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        window = openToolAtCapturePort(kKeyboardCommand, "Keyboard");
        ASSERT_NE(window, nullptr);
        keys = widgetOf(GetDlgItem(window, kKeysId));
        ASSERT_NE(keys, nullptr);
        // Whatever was sent before this point is left out, so the expected lists hold only what a
        // test causes.
        sentBefore = captured().size();
    }
    void TearDown() override {
        closeKeyboard();
        // The state is not a member of the fixture, so an octave left shifted by one test would
        // change the notes of the next.
        keyboardState() = {};
        MidiSetupTest::TearDown();
    }

    // The event queue takes ownership of the event, so nothing here deletes it. The call returns
    // before the key is handled; events posted one after another keep their order.
    void post(QEvent::Type type, Qt::Key key, const QString& text, bool autoRepeat = false) {
        QCoreApplication::postEvent(keys,
                                    new QKeyEvent(type, key, Qt::NoModifier, text, autoRepeat));
    }
    void down(Qt::Key key, const QString& text) { post(QEvent::KeyPress, key, text); }
    void up(Qt::Key key, const QString& text) { post(QEvent::KeyRelease, key, text); }

    // The messages sent since the window opened, once there are `count` of them.
    std::vector<std::string> sent(std::size_t count) {
        // Running out of time is no failure in itself: the list comes back short and the caller's
        // comparison reports it.
        pumpMessagesUntil([&] { return captured().size() >= sentBefore + count; }, 3s);
        // Anything more would come at once: give it the chance.
        pumpMessagesUntil([] { return false; }, 50ms);
        const auto all = captured();
        // The min keeps the start inside the list should the capture hold fewer messages than were
        // counted before.
        return {all.begin() + static_cast<long>(std::min(sentBefore, all.size())), all.end()};
    }

    HWND window = nullptr;
    QWidget* keys = nullptr;
    std::size_t sentBefore = 0;
};

struct KeyCase {
    Qt::Key key;
    const char* text;
    int pageUps;      // Page Up presses before the key (negative: Page Down)
    const char* note; // the note number in hex
};

TEST_F(KeyboardWindow, EachComputerKeyPlaysItsNoteOnPressAndEndsItOnRelease) {
    // Z is the lowest key, note 48 (hex 30) in the default octave, and each shift moves it by 12.
    // Five steps down would give -12, but the octave stops at 0, so Z plays 00. Nine steps up stop
    // with Z at 96, and U, 23 keys higher, plays 119 (hex 77).
    const KeyCase cases[] = {
        {Qt::Key_Z, "z", 0, "30"},  {Qt::Key_S, "s", 0, "31"}, {Qt::Key_M, "m", 0, "3B"},
        {Qt::Key_Q, "q", 0, "3C"},  {Qt::Key_2, "2", 0, "3D"}, {Qt::Key_U, "u", 0, "47"},
        {Qt::Key_Z, "z", 1, "3C"},  {Qt::Key_U, "u", 1, "53"}, {Qt::Key_Z, "z", -2, "18"},
        {Qt::Key_Z, "z", -5, "00"}, {Qt::Key_U, "u", 9, "77"},
    };
    for (const KeyCase& c : cases) {
        keyboardState().octave = kDefaultOctave;
        const Qt::Key shift = c.pageUps > 0 ? Qt::Key_PageUp : Qt::Key_PageDown;
        for (int i = 0; i < std::abs(c.pageUps); ++i) {
            down(shift, "");
            up(shift, "");
        }
        // The mark moves up so that sent(2) sees this case alone. The shift keys are posted but
        // not yet waited for, so a message caused by them would spoil the comparison.
        sentBefore = captured().size();
        down(c.key, c.text);
        up(c.key, c.text);
        EXPECT_EQ(sent(2), (std::vector<std::string>{std::string("90 ") + c.note + " 64",
                                                     std::string("80 ") + c.note + " 00"}))
            << c.text << " after " << c.pageUps << " octave shifts";
    }
}

TEST_F(KeyboardWindow, AHeldKeySoundsOnceWhileTheSystemRepeatsIt) {
    down(Qt::Key_Z, "z");
    // Qt reports a held key as pairs of release and press marked as auto-repeat. Neither half may
    // reach the port, or the note would stutter.
    for (int i = 0; i < 3; ++i) {
        post(QEvent::KeyRelease, Qt::Key_Z, "z", true);
        post(QEvent::KeyPress, Qt::Key_Z, "z", true);
    }
    up(Qt::Key_Z, "z");
    EXPECT_EQ(sent(2), (std::vector<std::string>{"90 30 64", "80 30 00"}));
}

TEST_F(KeyboardWindow, NotesFollowThePartSelectorAndTheVelocityBar) {
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 3234, 0); // Part 10, channel 10
    char label[64] = {};
    GetDlgItemText(window, kKeyboardPartLabelId, label, sizeof label);
    EXPECT_STREQ(label, "Part 10, channel 10");
    // The bar's position is the velocity itself: 40 appears as hex 28 in the notes below.
    SendMessage(window, WM_HSCROLL, SB_THUMBPOSITION,
                MAKELPARAM(40, static_cast<WORD>(kVelocityBarId)));
    down(Qt::Key_Q, "q");
    // This wait also delivers the key press. Without it the Part would change first and the note
    // would start on channel 2.
    ASSERT_EQ(sent(1).size(), 1u);
    // A note begun on one Part ends on its own channel when the selection has moved on.
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 3226, 0); // Part 2, channel 2
    up(Qt::Key_Q, "q");
    down(Qt::Key_Q, "q");
    up(Qt::Key_Q, "q");
    // The low digit of the first byte is the channel less one: 99 and 89 are channel 10, 91 and 81
    // channel 2. The release comes after the move to Part 2 and still goes out as 89.
    EXPECT_EQ(sent(4), (std::vector<std::string>{"99 3C 28", "89 3C 00", "91 3C 28", "81 3C 00"}));
}

TEST_F(KeyboardWindow, APartThatReceivesOnNoChannelPlaysNothing) {
    // Channels are stored as 0 to 15, and 16 means Off. The value is written straight into the
    // patch, so the window has to be told by keyboardFollowPart.
    gs::lookupParam(frame::patchState().patchStore, gs::kParamReceiveChannel,
                    frame::patchState().curPartBlock)
        .current[0] = 16;
    keyboardFollowPart();
    char label[64] = {};
    GetDlgItemText(window, kKeyboardPartLabelId, label, sizeof label);
    EXPECT_STREQ(label, "Part 1, channel Off");
    down(Qt::Key_Z, "z");
    up(Qt::Key_Z, "z");
    // With a count of 0 there is nothing to wait for, so the short extra wait in sent() is what
    // gives a stray note time to appear.
    EXPECT_TRUE(sent(0).empty());
}

TEST_F(KeyboardWindow, HeldNotesEndWhenTheKeysLoseTheFocusOrTheWindowCloses) {
    down(Qt::Key_Z, "z");
    down(Qt::Key_Q, "q");
    ASSERT_EQ(sent(2).size(), 2u);
    // Once the focus is elsewhere the releases would never reach the keys, so losing it has to end
    // both notes.
    SetFocus(GetDlgItem(window, kVelocityBarId));
    EXPECT_EQ(sent(4), (std::vector<std::string>{"90 30 64", "90 3C 64", "80 30 00", "80 3C 00"}));
    up(Qt::Key_Z, "z"); // its note has ended already
    EXPECT_EQ(sent(4).size(), 4u);

    SetFocus(GetDlgItem(window, kKeysId));
    down(Qt::Key_X, "x");
    ASSERT_EQ(sent(5).size(), 5u);
    PostMessage(window, WM_SYSCOMMAND, SC_CLOSE, 0); // the title bar's close button
    // The close is only posted, so messages must be pumped before the window can be gone.
    pumpMessagesUntil([] { return keyboardState().window == nullptr; }, 3s);
    EXPECT_EQ(FindWindow(nullptr, "Keyboard"), nullptr);
    EXPECT_EQ(sent(6).back(), "80 32 00");
}

TEST_F(KeyboardWindow, TheMousePlaysTheKeyUnderItAndGlidesFromKeyToKey) {
    RECT client{};
    GetClientRect(GetDlgItem(window, kKeysId), &client);
    const int whiteWidth = client.right / 14;
    const int low = client.bottom - 4; // below the black keys
    auto mouse = [&](QEvent::Type type, int x, Qt::MouseButtons buttons) {
        QCoreApplication::postEvent(keys, new QMouseEvent(type, QPointF(x, low), QPointF(x, low),
                                                          Qt::LeftButton, buttons, Qt::NoModifier));
    };
    // Key centres lie half a white key in from the left edge. Seven white keys further on is one
    // octave, so the glide goes from hex 30 to 3C, ending the old note before the new one starts.
    mouse(QEvent::MouseButtonPress, whiteWidth / 2, Qt::LeftButton);           // C3
    mouse(QEvent::MouseMove, whiteWidth * 7 + whiteWidth / 2, Qt::LeftButton); // C4
    mouse(QEvent::MouseButtonRelease, whiteWidth * 7 + whiteWidth / 2, Qt::NoButton);
    EXPECT_EQ(sent(4), (std::vector<std::string>{"90 30 64", "80 30 00", "90 3C 64", "80 3C 00"}));
}

TEST_F(KeyboardWindow, PlaysOverASongThatKeepsPlaying) {
    loadSong();
    ASSERT_TRUE(player::playSong());
    down(Qt::Key_V, "v");
    up(Qt::Key_V, "v");
    pumpMessagesUntil(
        [&] {
            const auto all = captured();
            return std::find(all.begin(), all.end(), "80 35 00") != all.end();
        },
        3s);
    const auto all = captured();
    // The song's own messages are in the same capture, so the two are searched for instead of
    // comparing the whole list. The end is looked for from the start onwards, which also proves
    // their order.
    const auto on = std::find(all.begin(), all.end(), "90 35 64");
    ASSERT_NE(on, all.end());
    EXPECT_NE(std::find(on, all.end(), "80 35 00"), all.end());
    EXPECT_TRUE(midiState().playing);
    // The text after << is evaluated only on failure, so front() is not called on an empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

TEST_F(KeyboardWindow, KeysFindTheirNotesOnTheDrawing) {
    // Two octaves, 14 white keys of 20 pixels; black keys over the upper three fifths.
    struct Point {
        int x, y, key;
    } points[] = {{5, 90, 0},  {19, 90, 0},   {21, 90, 2},   {19, 10, 1},  {61, 10, 5},
                  {75, 10, 6}, {279, 90, 23}, {265, 10, 22}, {300, 10, -1}};
    // White keys meet at multiples of 20. At x 19 a high point hits the black key over the first
    // join (1), a low one the white key (0). No black key covers the join at 60, so 61 is key 5
    // even high up. Beyond the right edge the answer is -1.
    for (const Point& p : points) {
        EXPECT_EQ(pianoKeyAt(280, 100, p.x, p.y), p.key) << p.x << "," << p.y;
    }
}

} // namespace
} // namespace midi::test
