// MIDILib.DLL through its exported entry points, as the editor uses it, on a real JACK
// server: the test is a program of the platform layer that links the library, which takes
// its messages and profile files from it.
#include "core/capture_source.h"
#include "jack_rig.h"
#include "library_host.h"
#include "midilib/midilib.h"
#include "platform/messages.h"
#include "posting_fixture.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace midilib::test {
namespace {

using namespace std::chrono_literals;

// The byte before F7 is the checksum: 0x40 + 0x00 + 0x04 + 0x64 = 0xA8, which leaves 0x28 modulo
// 0x80, and 0x80 - 0x28 = 0x58.
const Block kSingleEdit = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7};
// The process id keeps test programs that run at the same time from writing to one another's
// capture file.
std::filesystem::path capturePath() {
    return std::filesystem::temp_directory_path() /
           ("midilib-capture-" + std::to_string(getpid()) + ".txt");
}

// Chooses ports as a configuration saved on an earlier run would.
void configure(const std::vector<std::string>& outputs, const std::string& input = "") {
    // ASSERT_TRUE ends just this helper on a failure; the calling test goes on and fails at its
    // own checks.
    ASSERT_TRUE(configureLibrary(capturePath().string(), outputs, input));
}

PortListing libraryListing() {
    return test::libraryListing(capturePath().string());
}

// Takes the waiting error text, which also clears it: a second call gives an empty string until
// another call fails. The buffer starts zeroed and is read up to its first zero byte.
std::string pendingError() {
    std::array<char, 1001> text{};
    return MidiLib_Ordinal13(text.data(), text.size()) != 0 ? text.data() : "";
}

class Ordinals : public PostingFixture {
protected:
    // The capture path is put in the environment before the test body makes its first library
    // call.
    void SetUp() override {
        PostingFixture::SetUp();
        setenv("ZANDOR_MIDI_CAPTURE", capturePath().c_str(), 1);
    }
    // Ordinal34 ends the library's use before the capture file is removed, so the file is not
    // deleted under an open port. The base fixture goes last, undoing SetUp in reverse.
    void TearDown() override {
        MidiLib_Ordinal34();
        std::filesystem::remove(capturePath());
        PostingFixture::TearDown();
    }
};

// Reads a little-endian word whatever the alignment: the bytes 25 02 give 0x0225. The offset may
// be at most 170, since the byte after it is read too.
std::uint16_t wordAt(const std::array<std::uint8_t, 172>& block, std::size_t offset) {
    return static_cast<std::uint16_t>(block[offset] | (block[offset + 1] << 8));
}

// Checks the 172-byte block field by field at fixed offsets, because callers read it as raw
// memory. The configuration text starts at byte 42 and the last word is at 170, so a shifted field
// would show up here.
TEST_F(Ordinals, InfoBlockVersionsAndConfiguration) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    std::array<std::uint8_t, 172> info{};
    // The version comes back twice, as the return value and as the word at offset 2, and the two
    // must agree.
    const WORD version = MidiLib_Ordinal3(info.data(), info.size());
    EXPECT_EQ(version, wordAt(info, 2));
    EXPECT_GE(wordAt(info, 2), 0x0225);
    EXPECT_LE(wordAt(info, 40), 0x0225);
    EXPECT_EQ(wordAt(info, 20), 1);
    EXPECT_EQ(reinterpret_cast<const char*>(&info[42]),
              configFor(libraryListing(), {module.inputName()}, ""));
    EXPECT_EQ(wordAt(info, 170), 0);
    std::array<char, 80> name{};
    EXPECT_TRUE(MidiLib_Ordinal39(0, name.data(), name.size()));
    EXPECT_EQ(name.data(), module.inputName());
    // Port -1 asks for the input, and configure() was given none. Port 1 is refused below because
    // the one chosen output has number 0.
    EXPECT_FALSE(MidiLib_Ordinal39(-1, name.data(), name.size())) << "no input port";
    EXPECT_FALSE(MidiLib_Ordinal39(1, name.data(), name.size()));
}

// Applies a configuration, ends the library, removes a port and applies the same text again. The
// names saved beside the text must find the ports, since the numbers in it may now mean others.
TEST_F(Ordinals, TheConfigurationSurvivesARestartAndAChangeOfPortNumbers) {
    auto before = std::make_unique<JackPeer>(uniqueName("before"));
    JackPeer module(uniqueName("module"));
    JackPeer keyboard(uniqueName("keyboard"));
    // A key that the library has no reason to touch here; the last check shows that saving the
    // ports leaves it alone.
    setProfileValue("Config", "kept as it was");
    const std::string text =
        configFor(libraryListing(), {module.inputName()}, keyboard.outputName());
    ASSERT_TRUE(MidiLib_Ordinal4(text.c_str()));
    EXPECT_EQ(profileValue("Ports"), text);
    EXPECT_EQ(profileValue("Out1"), module.inputName());
    EXPECT_EQ(profileValue("In"), keyboard.outputName());

    // The library is ended first, so the port list changes while it is not in use, as between two
    // runs of the editor.
    MidiLib_Ordinal34();
    before.reset();
    // The old text is passed on purpose. It still equals the saved "Ports" value, which is what
    // lets the saved names take precedence over its numbers.
    ASSERT_TRUE(MidiLib_Ordinal4(text.c_str()));
    std::array<char, 80> name{};
    ASSERT_TRUE(MidiLib_Ordinal39(0, name.data(), name.size()));
    EXPECT_EQ(name.data(), module.inputName());
    ASSERT_TRUE(MidiLib_Ordinal39(-1, name.data(), name.size()));
    EXPECT_EQ(name.data(), keyboard.outputName());
    std::array<std::uint8_t, 172> info{};
    MidiLib_Ordinal3(info.data(), info.size());
    const std::string now = reinterpret_cast<const char*>(&info[42]);
    // The saved text must follow the new numbering, or the next start would pair old numbers with
    // these names.
    EXPECT_EQ(profileValue("Ports"), now);
    EXPECT_EQ(profileValue("Config"), "kept as it was");
}

// Plays one note through the whole sequence of calls: open, set the division, choose options,
// load, start, wait for the stop message, then finish and close.
TEST_F(Ordinals, ASongEndsWithTheStopNotificationAndItsPosition) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    // The first number of each entry is the ticks since the entry before, so the note ends at tick
    // 96 and the track at 192. At the default half second a beat that is one second of playing.
    const Block notes = track({{0, {0x90, 60, 100}}, {96, {0x80, 60, 0}}, {96, {0xFF, 0x2F, 0}}});
    MidiLib_Ordinal21(96);
    for (WORD option : {6, 8, 10, 9, 18}) {
        ASSERT_TRUE(MidiLib_Ordinal22(option, 0));
    }
    ASSERT_TRUE(MidiLib_Ordinal43(3, 3392));
    ASSERT_TRUE(MidiLib_Ordinal41(notes.data(), notes.size(), 0));
    // With no buffer the call just tells whether an error waits; 0 shows that the settings and the
    // loading above left none.
    EXPECT_EQ(MidiLib_Ordinal13(nullptr, 0), 0);
    ASSERT_TRUE(MidiLib_Ordinal45()) << pendingError();
    const auto stop = waitForPost(3s);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->window, mainWindow.handle());
    EXPECT_EQ(stop->message, WM_USER + 100);
    // The position is the tick of the end-of-track event, 96 + 96, not that of the last note.
    EXPECT_EQ(stop->lParam, 192);
    EXPECT_TRUE(MidiLib_Ordinal16());
    EXPECT_TRUE(MidiLib_Ordinal10());
    // Two messages are the note's start and its release; the end-of-track event is for the player
    // and is not sent to the port.
    ASSERT_TRUE(module.waitFor(2, 1s));
}

// Setting 24 asks for a count after each second of the song; an event on a second's mark
// counts in the second it begins. Off again, the song plays to its stop notification alone.
TEST_F(Ordinals, ASongTellsItsMessagesEachSecondWhileAsked) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    // The events fall on ticks 0, 96, 192, 192, 288 and 384, which is 0, 0.5, 1, 1, 1.5 and 2
    // seconds. The first second therefore counts 2 messages and the second one 3; the release at
    // 384 belongs to a third second that the song's end cuts off.
    const Block notes = track({{0, {0x90, 60, 100}},
                               {96, {0x80, 60, 0}},
                               {96, {0x90, 62, 100}},
                               {0, {0x90, 64, 100}},
                               {96, {0x80, 62, 0}},
                               {96, {0x80, 64, 0}},
                               {0, {0xFF, 0x2F, 0}}});
    // The second round plays the same song with the setting off, to show that it can be taken back
    // and does not stick.
    for (const bool asked : {true, false}) {
        ASSERT_TRUE(MidiLib_Ordinal22(24, asked ? 1 : 0));
        MidiLib_Ordinal21(96);
        ASSERT_TRUE(MidiLib_Ordinal41(notes.data(), notes.size(), 0));
        ASSERT_TRUE(MidiLib_Ordinal45()) << pendingError();
        std::vector<std::pair<UINT, LPARAM>> posts;
        // Collects posts in order until the stop message, so a count posted too often or too late
        // changes the list compared below.
        while (posts.empty() || posts.back().first != WM_USER + 100) {
            const auto post = waitForPost(4s);
            ASSERT_TRUE(post) << asked;
            posts.emplace_back(post->message, post->lParam);
        }
        const std::vector<std::pair<UINT, LPARAM>> expected =
            asked ? std::vector<std::pair<UINT, LPARAM>>{{WM_USER + 102, 2},
                                                         {WM_USER + 102, 3},
                                                         {WM_USER + 100, 384}}
                  : std::vector<std::pair<UINT, LPARAM>>{{WM_USER + 100, 384}};
        EXPECT_EQ(posts, expected) << asked;
        // Finishes the stopped song before the next round loads it again.
        MidiLib_Ordinal16();
    }
}

// Stops a long note part way, checks the position reported, then plays the same data again from a
// later beat to its end.
TEST_F(Ordinals, PlayingFromABeatAfterAPause) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle()));
    // The note lasts 8 beats, 768 ticks or 4 seconds, so the stop request after 200 ms comes well
    // before its end.
    const Block notes = track({{0, {0x90, 60, 100}}, {96 * 8, {0x80, 60, 0}}});
    MidiLib_Ordinal21(96);
    MidiLib_Ordinal41(notes.data(), notes.size(), 0);
    ASSERT_TRUE(MidiLib_Ordinal45());
    std::this_thread::sleep_for(200ms);
    ASSERT_TRUE(MidiLib_Ordinal27());
    const auto stop = waitForPost(2s);
    ASSERT_TRUE(stop);
    // 0.2 s at half a second a beat is 0.4 beats, or 38.4 ticks. The 6 ticks allowed are about 31
    // ms for the sleep and the stop to be late.
    EXPECT_NEAR(static_cast<double>(stop->lParam), 0.2 / 0.5 * 96, 6);
    MidiLib_Ordinal16();
    MidiLib_Ordinal21(96);
    ASSERT_TRUE(MidiLib_Ordinal22(7, 4));
    MidiLib_Ordinal41(notes.data(), notes.size(), 0);
    ASSERT_TRUE(MidiLib_Ordinal45());
    const auto end = waitForPost(4s);
    ASSERT_TRUE(end);
    // The end is still given as a tick of the whole song, 768, although this time playing did not
    // begin at its start.
    EXPECT_EQ(end->lParam, 96 * 8);
}

// Sends controller 64 with value 0 on all 16 channels of two ports, 32 messages in all, and checks
// that each port got its own 16 in channel order.
TEST_F(Ordinals, SustainReleaseOnTwoPorts) {
    JackPeer first(uniqueName("first"));
    JackPeer second(uniqueName("second"));
    configure({first.inputName(), second.inputName()});
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle()));
    for (short port = 0; port < 2; ++port) {
        // Setting 20 chooses the output for the short messages that follow, so it has to be set
        // before each port's run.
        ASSERT_TRUE(MidiLib_Ordinal22(20, port));
        for (WORD status = 0xB0; status <= 0xBF; ++status) {
            ASSERT_TRUE(MidiLib_Ordinal28(status, 64, 0));
        }
    }
    for (JackPeer* peer : {&first, &second}) {
        ASSERT_TRUE(peer->waitFor(16, 2s));
        const auto got = peer->received();
        for (std::uint8_t i = 0; i < 16; ++i) {
            EXPECT_EQ(got[i].bytes, (Block{static_cast<std::uint8_t>(0xB0 + i), 0x40, 0x00}));
        }
    }
    EXPECT_TRUE(MidiLib_Ordinal10());
}

// The port exists while it is chosen and is gone when it is to be opened, so the failure comes
// from the open and not from the configuration.
TEST_F(Ordinals, AFailedOpenGivesTheLibrarysTextOnce) {
    auto gone = std::make_unique<JackPeer>(uniqueName("gone"));
    const std::string name = gone->inputName();
    configure({name});
    gone.reset();
    EXPECT_FALSE(MidiLib_Ordinal40(mainWindow.handle()));
    EXPECT_NE(MidiLib_Ordinal13(nullptr, 0), 0) << "asking without a buffer keeps the error";
    const std::string text = pendingError();
    // The text has to name the port, or a user with several outputs could not tell which one is
    // missing.
    EXPECT_NE(text.find(name), std::string::npos) << text;
    EXPECT_EQ(MidiLib_Ordinal13(nullptr, 0), 0);
    // After the failed open nothing is there to send to, so a message must be refused rather than
    // silently dropped.
    EXPECT_FALSE(MidiLib_Ordinal42(kSingleEdit.data(), kSingleEdit.size()));
}

// Each refusal is followed by pendingError(), which clears the text; a text left from one call
// therefore cannot satisfy the check of the next.
TEST_F(Ordinals, UnknownSettingsAndModesAreRefusedWithAText) {
    EXPECT_FALSE(MidiLib_Ordinal22(99, 0));
    EXPECT_NE(pendingError().find("99"), std::string::npos);
    // Setting 6 is a known one and takes 0 in the song test above; here it is the value that is
    // refused.
    EXPECT_FALSE(MidiLib_Ordinal22(6, 1));
    EXPECT_FALSE(pendingError().empty());
    EXPECT_FALSE(MidiLib_Ordinal43(2, 0));
    EXPECT_FALSE(pendingError().empty());
    EXPECT_FALSE(MidiLib_Ordinal4("not a configuration"));
    EXPECT_FALSE(pendingError().empty());
}

// Sends one long and one short message to the capture port and reads both lines back from its
// file.
TEST_F(Ordinals, TheCapturePortWritesEveryMessageWithItsTime) {
    configure({kCapturePortName});
    ASSERT_TRUE(MidiLib_Ordinal40(mainWindow.handle())) << pendingError();
    ASSERT_TRUE(MidiLib_Ordinal42(kSingleEdit.data(), kSingleEdit.size()));
    // A program change has a single data byte, so the third argument must not appear in the line:
    // it reads "C0 05", not "C0 05 00".
    ASSERT_TRUE(MidiLib_Ordinal28(0xC0, 5, 0));
    // The file is read while the port is still open, so each line has to be written out by the
    // time its call returns.
    std::ifstream file(capturePath());
    std::string first, second;
    ASSERT_TRUE(std::getline(file, first));
    ASSERT_TRUE(std::getline(file, second));
    // The first space divides the time from the bytes, which themselves contain spaces.
    const auto space = first.find(' ');
    ASSERT_NE(space, std::string::npos);
    EXPECT_GT(std::stoll(first.substr(0, space)), 0);
    EXPECT_EQ(first.substr(space + 1), "F0 41 10 42 12 40 00 04 64 58 F7");
    EXPECT_EQ(second.substr(second.find(' ') + 1), "C0 05");
}

} // namespace
} // namespace midilib::test
