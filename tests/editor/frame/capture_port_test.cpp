// Edits and whole-patch sends of the running editor, as the bytes leave MIDILib.DLL at its
// capture port. The ports are set up here as the MIDI set-up would choose them.
#include "editor_fixture.h"
#include "gs/value_table.h"
#include "midi/midi_state.h"
#include "midi/midilib_entries.h"
#include "pages/page_framework.h"
#include "platform/controls.h"
#include "platform/profile.h"

#include <fstream>
#include <sstream>

namespace {

struct CapturedMessage {
    long long micros;
    std::string hex;
};

class CapturePortTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::filesystem::remove(capture);
        ASSERT_TRUE(startEditor());
        // A choice saved on an earlier run, found again by the port's name.
        WritePrivateProfileString("MIDI Lib", "Ports", "D0,65535", "WinJammr.INI");
        WritePrivateProfileString("MIDI Lib", "Out1", "Capture to File", "WinJammr.INI");
        ASSERT_TRUE(midi::midiLib.ordinal4("D0,65535"));
        char name[80] = {};
        ASSERT_TRUE(midi::midiLib.ordinal39(0, name, sizeof name));
        ASSERT_STREQ(name, "Capture to File");
        midi::midiEnabled = 1;
        // The values the pages show, as New loads them.
        gs::loadValueTable(frame::patchStore, frame::valueTable, frame::curPartBlock);
        pages::refreshPage(frame::hwndPage);
    }
    void TearDown() override {
        midi::midiEnabled = 0;
        midi::midiLib.ordinal34();
        std::filesystem::remove(capture);
        EditorTest::TearDown();
    }

    std::vector<CapturedMessage> captured() const {
        std::vector<CapturedMessage> messages;
        std::ifstream in(capture);
        std::string line;
        while (std::getline(in, line)) {
            std::istringstream fields(line);
            CapturedMessage message{};
            fields >> message.micros;
            std::getline(fields >> std::ws, message.hex);
            messages.push_back(message);
        }
        return messages;
    }

    std::string capture = windowsFolder.file("capture.txt");
    ScopedEnvironment captureFile{"ZANDOR_MIDI_CAPTURE", capture};
};

TEST_F(CapturePortTest, ALineStepOnPartLevelLeavesTheLibraryAsItsDataSet) {
    ASSERT_EQ(frame::curPageCmd, 2247);
    const HWND partLevel = GetDlgItem(frame::hwndPage, 4324 + 74);
    ASSERT_NE(partLevel, nullptr);
    SendMessage(frame::hwndPage, WM_HSCROLL, SB_LINEDOWN, MAKELPARAM(0, 4324 + 74));
    const auto messages = captured();
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].hex, "F0 41 10 42 12 40 11 19 65 31 F7") << "Part 1 level 101";
    EXPECT_TRUE(frame::patchDirty);
}

TEST_F(CapturePortTest, ResetToCurrentSendsTheResetThenTheChangesPaced) {
    SendMessage(frame::hwndPage, WM_HSCROLL, SB_LINEDOWN, MAKELPARAM(0, 4324 + 74));
    const std::size_t before = captured().size();
    SendMessage(frame::hwndMain, WM_COMMAND, 1245, 0);
    auto messages = captured();
    messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(before));
    ASSERT_EQ(messages.size(), 2u);
    EXPECT_EQ(messages[0].hex, "F0 41 10 42 12 40 00 7F 00 41 F7");
    EXPECT_EQ(messages[1].hex, "F0 41 10 42 12 40 11 19 65 31 F7");
    EXPECT_GE(messages[1].micros - messages[0].micros, 50000) << "the reset's pause";
}

} // namespace
