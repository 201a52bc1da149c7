// The real start-up with INI files edited by hand, or by something else: binary bytes, lines
// of a megabyte, a section twice, the section missing. The program starts, holds no value
// longer than its width, and writes its keys back without losing anything else in the file.
#include "editor_fixture.h"
#include "frame/base/frame_state.h"

#include <filesystem>

namespace {

namespace fs = std::filesystem;

// Puts one damaged INI file into windowsFolder, starts the editor on it, then checks the names
// held in frameState() and what start-up left of the file. hostileFiles() builds the cases and
// each test run picks one by index. everyByte() supplies the binary text: 16 rounds of all 256
// byte values, XORed with the round number, so round 1 begins 01 00 03 02 and neighbours change
// between rounds.
std::string everyByte() {
    std::string bytes;
    for (int round = 0; round < 16; ++round) {
        for (int byte = 0; byte < 256; ++byte) {
            bytes.push_back(static_cast<char>(byte ^ round));
        }
    }
    return bytes;
}

struct Case {
    const char* what;
    const char* file;
    std::string text;
    // Text that must still be in the file after the start-up.
    std::vector<std::string> kept;
    // Values the start-up must have read ("" for none to check).
    std::string dirMps;
    std::string dirMid;
};

// SetUp does not start the editor: the test does, once its file is on disk.
class HostileIniTest : public EditorTest, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        SetMidiDeviceCountsForTesting(1, 0);
    }

    // A member, so the variable is set before SetUp and stays set while the editor runs.
    ScopedEnvironment quietSynth{"ZANDOR_SYNTH_AUDIO", "none"};
    TempFolder folders;
};

// The megabyte DirMPS is not checked, but the DirMID after it must still be read as b. With the
// section twice, the first DirMPS wins, giving a, and the second section must stay in the file
// unchanged.
std::vector<Case> hostileFiles(const std::string& a, const std::string& b) {
    const std::string megabyte(1 << 20, 'x');
    const std::string binary = everyByte();
    return {
        {"binary bytes", "KZQMIDI.INI", binary, {binary}, "", ""},
        {"lines of a megabyte",
         "KZQMIDI.INI",
         "[Zandor!]\nDirMPS=" + a + "/" + megabyte + "\nOutSysEx=" + megabyte + "\nDirMID=" + b +
             "\nNotes=" + megabyte + "\n",
         {"Notes=" + megabyte + "\n"},
         "",
         b},
        {"the section twice",
         "KZQMIDI.INI",
         "[Zandor!]\nDirMPS=" + a + "\n[Other]\nx=1\n[Zandor!]\nDirMPS=" + b + "\nDirMID=" + b +
             "\n",
         {"[Other]\nx=1\n[Zandor!]\nDirMPS=" + b + "\nDirMID=" + b + "\n"},
         a,
         ""},
        {"the section missing", "KZQMIDI.INI", "[Other]\nx=1\n", {"[Other]\nx=1\n"}, "", ""},
        {"the library's file in binary bytes", "MIDILib.INI", binary, {binary}, "", ""},
        {"the library's file with long lines and its section twice",
         "MIDILib.INI",
         "[MIDI Lib]\nConfig=" + megabyte + "\nOut1=" + megabyte + "\n[MIDI Lib]\nConfig=D0\n",
         {"[MIDI Lib]\nConfig=D0\n"},
         "",
         ""},
    };
}

// The indices are needed when the suite is registered, before any test folder exists to build the
// cases from, so the count is written out and the test compares it with the list.
constexpr int kHostileFileCount = 6;

TEST_P(HostileIniTest, StartUpReadsWhatItCanAndKeepsTheRest) {
    fs::create_directories(folders.file("a"));
    fs::create_directories(folders.file("b"));
    const std::vector<Case> cases = hostileFiles(folders.file("a"), folders.file("b"));
    ASSERT_EQ(cases.size(), static_cast<std::size_t>(kHostileFileCount));
    const Case& c = cases[static_cast<std::size_t>(GetParam())];
    SCOPED_TRACE(c.what);
    windowsFolder.write(c.file, c.text);
    ASSERT_TRUE(startEditor());

    // Only lengths are checked, so an overlong value may be cut or dropped.
    for (const std::string* value : {&frame::frameState().fileDirectories.szDirSCD,
                                     &frame::frameState().fileDirectories.szDirMPS,
                                     &frame::frameState().fileDirectories.szDirMID}) {
        EXPECT_LE(value->size(), 80u);
    }
    for (const std::string* value :
         {&frame::frameState().szPortInThru, &frame::frameState().szPortOutSysEx,
          &frame::frameState().szPortOutThru, &frame::frameState().szMidiLibConfig}) {
        EXPECT_LE(value->size(), 79u);
    }
    if (!c.dirMps.empty()) {
        EXPECT_EQ(frame::frameState().fileDirectories.szDirMPS, c.dirMps);
    }
    if (!c.dirMid.empty()) {
        EXPECT_EQ(frame::frameState().fileDirectories.szDirMID, c.dirMid);
    }
    const std::string after = windowsFolder.read(c.file);
    for (const std::string& kept : c.kept) {
        EXPECT_NE(after.find(kept), std::string::npos) << "lost from " << c.file;
    }
    // The binary text is 16 * 256 = 4096 bytes, so a start-up that wrote it twice would reach 8192
    // and fail.
    EXPECT_LT(after.size(), c.text.size() + 4096) << "only keys of the program were added";
}

INSTANTIATE_TEST_SUITE_P(Files, HostileIniTest, ::testing::Range(0, kHostileFileCount));

} // namespace
