// The MIDI Monitor on the real start-up with MIDILib.DLL and the capture port: a line for
// every message the editor sends, GS data sets in words, Pause, Clear, the cap on lines and
// a playing song counted each second.
#include "../../platform/window_access.h"
#include "frame/base/command_ids.h"
#include "gs/message_words.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_transmission.h"
#include "midi/tools/keyboard/keyboard_window.h"
#include "midi/tools/keyboard/piano_keys.h"
#include "midi/tools/monitor/midi_monitor.h"
#include "platform/controls.h"
#include "player/playback.h"
#include "setup_fixture.h"

#include <QAbstractButton>
#include <cstdio>

namespace midi::test {
namespace {

using namespace std::chrono_literals;

constexpr WPARAM kMonitorCommand = 1282;

// Tests send through the editor's own send functions, or through a window or song that uses them,
// and then read the list box back as text. A line must already be in the list when a send returns,
// since most tests read it without pumping messages; only the song test waits.
class MidiMonitor : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        window = openToolAtCapturePort(kMonitorCommand, "MIDI Monitor");
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override {
        closeMonitor();
        MidiSetupTest::TearDown();
    }

    static void send(const std::vector<std::uint8_t>& message) {
        // Here each message is sent by itself. The line cap test passes false instead and sends
        // between its own openMidiPorts and closeMidiPorts.
        midiSendBuffer(message.data(), static_cast<DWORD>(message.size()), true, 0ms);
    }

    std::vector<std::string> lines() const {
        std::vector<std::string> texts;
        // On an error the count is negative, so the loop is skipped and the result is empty.
        const auto count = SendDlgItemMessage(window, kMonitorListId, LB_GETCOUNT, 0, 0);
        for (LRESULT i = 0; i < count; ++i) {
            // LB_GETTEXT is given no buffer size, so every line with its closing zero has to fit
            // in these 512 bytes.
            char text[512] = {};
            SendDlgItemMessage(window, kMonitorListId, LB_GETTEXT, static_cast<WPARAM>(i),
                               reinterpret_cast<LPARAM>(text));
            texts.push_back(text);
        }
        return texts;
    }

    // The line without its time: direction, port, bytes, words.
    std::string lastLine() const {
        const auto all = lines();
        // Two spaces separate the fields, and the time comes first. In "hh:mm:ss.mmm  Out  ..."
        // the gap is found at 12, and the text is kept from 14.
        return all.empty() ? "" : all.back().substr(all.back().find("  ") + 2);
    }

    void click(int id) {
        auto* button = qobject_cast<QAbstractButton*>(widgetOf(GetDlgItem(window, id)));
        // A failed ASSERT leaves only this helper, so the calling test goes on and fails at its
        // own checks.
        ASSERT_NE(button, nullptr);
        button->click();
    }

    HWND window = nullptr;
};

struct WordsCase {
    std::vector<std::uint8_t> message;
    const char* line;
};

TEST_F(MidiMonitor, EachSentDataSetIsOneLineWithItsParameterInWords) {
    // The byte before F7 makes the address and data bytes add up to a multiple of 128. For Part 1
    // Volume, 40 11 19 64 add up to 206, which is 78 over 128, so the checksum is 50, hex 32. The
    // same message with 00 there is the wrong-checksum case. Key Shift is centred on 64: hex 34 is
    // 52, shown as -12. The last message is no GS data set, so it gets its bytes and no words.
    const WordsCase cases[] = {
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x64, 0x32, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 11 19 64 32 F7  Part 1 Volume = 100"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x01, 0x30, 0x04, 0x0B, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 01 30 04 0B F7  Reverb Macro = Hall 2"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 00 04 64 58 F7  Master Volume = 100"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 00 7F 00 41 F7  GS Reset"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x1A, 0x16, 0x34, 0x5C, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 1A 16 34 5C F7  Part 11 Key Shift = -12"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x10, 0x02, 0x10, 0x1E, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 10 02 10 1E F7  Part 10 MIDI Channel = Off"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x21, 0x04, 0x30, 0x6B, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 21 04 30 6B F7  Part 1 Modulation LFO1 Pitch "
         "Depth = 48"},
        {{0xF0, 0x41, 0x10, 0x42, 0x11, 0x40, 0x11, 0x19, 0x00, 0x00, 0x01, 0x15, 0xF7},
         "Out  Capture to File  F0 41 10 42 11 40 11 19 00 00 01 15 F7  Request Part 1 Volume"},
        {{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x64, 0x00, 0xF7},
         "Out  Capture to File  F0 41 10 42 12 40 11 19 64 00 F7  Data set with a wrong checksum"},
        {{0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, "Out  Capture to File  F0 7E 7F 09 01 F7"},
    };
    for (const WordsCase& c : cases) {
        // Counted afresh for each case, because lines from earlier cases stay in the list.
        const std::size_t before = lines().size();
        send(c.message);
        EXPECT_EQ(lines().size(), before + 1) << c.line;
        EXPECT_EQ(lastLine(), c.line);
    }
}

TEST_F(MidiMonitor, PauseKeepsLinesOutClearEmptiesAndTheNewestStaysAtTheBottom) {
    const std::vector<std::uint8_t> volume = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                              0x00, 0x04, 0x64, 0x58, 0xF7};
    send(volume);
    const std::size_t shown = lines().size();
    // The button toggles: this click pauses and the next one resumes.
    click(kMonitorPauseId);
    send(volume);
    EXPECT_EQ(lines().size(), shown) << "nothing is added while paused";
    click(kMonitorPauseId);
    send(volume);
    // One more, not two: the message sent during the pause is dropped and not added later.
    EXPECT_EQ(lines().size(), shown + 1);
    click(kMonitorClearId);
    EXPECT_TRUE(lines().empty());
    ASSERT_TRUE(openMidiPorts()); // held, as a whole-patch send holds them
    // The list was just cleared, so ten more than the cap must leave exactly the cap. The lines
    // differ only in their times, so the check is on the count and on the selection, which is
    // zero-based and sits on the last line.
    for (int i = 0; i < kMonitorLineCap + 10; ++i) {
        midiSendBuffer(volume.data(), static_cast<DWORD>(volume.size()), false, 0ms);
    }
    closeMidiPorts();
    EXPECT_EQ(lines().size(), static_cast<std::size_t>(kMonitorLineCap));
    EXPECT_EQ(SendDlgItemMessage(window, kMonitorListId, LB_GETCURSEL, 0, 0), kMonitorLineCap - 1);
}

TEST_F(MidiMonitor, TheKeyboardsNotesAndTheTimeOfEachLineAreShown) {
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1281, 0);
    HWND keyboardWindow = FindWindow(nullptr, "Keyboard");
    ASSERT_NE(keyboardWindow, nullptr);
    // Key 0 is the lowest key of the drawing and plays hex 30 in the default octave.
    SendMessage(keyboardWindow, KEYS_KEYDOWN, 0, 0); // as the keys tell it of a press
    // No release is sent, so the note's end comes from closing the window. This fixture's TearDown
    // closes only the Monitor, so the test closes the Keyboard itself.
    closeKeyboard();
    const auto all = lines();
    // Stops here with fewer than two lines, as size() - 2 would wrap round below zero.
    ASSERT_GE(all.size(), 2u);
    EXPECT_EQ(all[all.size() - 2].substr(all[all.size() - 2].find("  ") + 2),
              "Out  Capture to File  90 30 64");
    EXPECT_EQ(lastLine(), "Out  Capture to File  80 30 00");
    // hh:mm:ss.mmm
    EXPECT_EQ(all.back().find("  "), 12u) << all.back();
    EXPECT_EQ(all.back()[2], ':');
    EXPECT_EQ(all.back()[8], '.');
}

// The song's quarter notes: three messages in its first second (a note, its end and the
// next note), four in each after; they go out, but not as a line each.
TEST_F(MidiMonitor, APlayingSongIsOneLineASecondWithItsCountOfMessages) {
    loadSong();
    ASSERT_TRUE(player::playSong());
    const auto songLines = [&] {
        std::vector<std::string> found;
        for (const std::string& line : lines()) {
            // The gap on both sides matches Song only as a whole field, right after the time.
            if (line.find("  Song  ") != std::string::npos) {
                found.push_back(line.substr(line.find("  ") + 2));
            }
        }
        return found;
    };
    // Four full seconds of playing are needed, so the limit is well above that. The song may add
    // more lines while the test runs, and only the first four are compared.
    ASSERT_TRUE(pumpMessagesUntil([&] { return songLines().size() >= 4; }, 10s));
    const auto counted = songLines();
    EXPECT_EQ(std::vector<std::string>(counted.begin(), counted.begin() + 4),
              (std::vector<std::string>{
                  "Song  3 messages in the last second", "Song  4 messages in the last second",
                  "Song  4 messages in the last second", "Song  4 messages in the last second"}));
    const auto sent = captured();
    // The note did reach the port, which gives the loop below its meaning: it is missing from the
    // list because it was counted, not because it was never sent.
    EXPECT_NE(std::find(sent.begin(), sent.end(), "90 3F 64"), sent.end());
    for (const std::string& line : lines()) {
        EXPECT_EQ(line.find("90 3F 64"), std::string::npos) << line;
    }
}

// Panic goes out on the one path every send takes, so the Monitor shows each of its messages
// as the port got them: All Notes Off, then Reset All Controllers, on every channel.
TEST_F(MidiMonitor, PanicIsALineForEachMessageItSends) {
    // Earlier lines must go first, since the whole list is compared below.
    click(kMonitorClearId);
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPanic, 0);
    std::vector<std::string> expected;
    // Both controllers go out for one channel before the next: B0 7B 00, B0 79 00, B1 7B 00 and so
    // on to BF 79 00, 32 messages in all.
    for (int channel = 0; channel < 16; ++channel) {
        for (const char* controller : {"7B", "79"}) {
            char hex[12];
            std::snprintf(hex, sizeof hex, "B%X %s 00", channel, controller);
            expected.push_back(std::string("Out  Capture to File  ") + hex);
        }
    }
    std::vector<std::string> shown;
    for (const std::string& line : lines()) {
        shown.push_back(line.substr(line.find("  ") + 2));
    }
    EXPECT_EQ(shown, expected);
    const auto sent = captured();
    // Guards the subtraction in the loop, which counts back from the end of the capture because
    // earlier messages are still in it.
    ASSERT_GE(sent.size(), 32u);
    for (std::size_t i = 0; i < 32; ++i) {
        // The capture holds bare bytes, so the Monitor's direction and port are put in front
        // before comparing.
        EXPECT_EQ("Out  Capture to File  " + sent[sent.size() - 32 + i], expected[i]);
    }
}

} // namespace
} // namespace midi::test
