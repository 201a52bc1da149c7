/*
 * Exercises reading and writing INI files through the Windows profile calls, in a temporary folder
 * that ZANDOR_WINDOWS_DIR names as the Windows directory, so that a bare file name lands there.
 * Tests put a file down, call the library, and compare either the value read or the whole file
 * byte for byte, since a write must leave alone the comments, blank lines and line ends that it
 * does not concern.
 */
#include "platform/profile.h"
#include "temp_folder.h"

#include <chrono>
#include <fcntl.h>
#include <future>
#include <gtest/gtest.h>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

class ProfileTest : public ::testing::Test {
protected:
    // Must stay above windowsDir: members are built in the order of their declaration, and the
    // variable takes its value from folder.path().
    TempFolder folder;
    ScopedEnvironment windowsDir{"ZANDOR_WINDOWS_DIR", folder.path()};

    std::string read(const char* section, const char* key, const char* fallback, int size = 80) {
        // Filled with a byte other than zero, so that a terminator the call fails to write shows.
        std::string buffer(static_cast<std::size_t>(size), '\x7f');
        int length =
            GetPrivateProfileString(section, key, fallback, buffer.data(), size, "KZQMIDI.INI");
        EXPECT_EQ(buffer[static_cast<std::size_t>(length)], '\0');
        return buffer.substr(0, static_cast<std::size_t>(length));
    }
};

// Holds what a rewrite could lose: CRLF line ends, comments, an empty value, blanks around a name
// and its value, and a blank line between sections.
const char sample[] = "; settings of the editor\r\n"
                      "[Zandor!]\r\n"
                      "InThru=\r\n"
                      "OutSysEx = Synth Port \r\n"
                      "DirSCD=/music/patches\r\n"
                      "\r\n"
                      "[Other]\r\n"
                      "; keep me\r\n"
                      "Key=Value\r\n";

struct ReadCase {
    const char* section;
    const char* key;
    const char* fallback;
    int size;
    const char* expected;
};

TEST_F(ProfileTest, ReadsValuesDefaultsAndCuts) {
    folder.write("KZQMIDI.INI", sample);
    // Sizes count the terminator: 7 leaves six characters, /music, and 4 cuts the fallback to Mic.
    // InThru is in the file with nothing after its sign, so it reads as empty and not as the
    // fallback, whereas a comment line is no key.
    const ReadCase cases[] = {
        {"Zandor!", "OutSysEx", "Microsoft MIDI Mapper", 80, "Synth Port"},
        {"Zandor!", "OutThru", "Microsoft MIDI Mapper", 80, "Microsoft MIDI Mapper"},
        {"Zandor!", "InThru", "Microsoft MIDI Mapper", 80, ""},
        {"zandor!", "dirscd", "", 80, "/music/patches"},
        {"Zandor!", "DirSCD", "", 7, "/music"},
        {"Zandor!", "OutThru", "Microsoft MIDI Mapper", 4, "Mic"},
        {"Missing", "Key", "fallback", 80, "fallback"},
        {"Other", "Key", "", 1, ""},
        {"Other", "; keep me", "none", 80, "none"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(std::string(c.section) + "/" + c.key + " size " + std::to_string(c.size));
        EXPECT_EQ(read(c.section, c.key, c.fallback, c.size), c.expected);
    }
}

TEST_F(ProfileTest, MissingFileGivesDefault) {
    EXPECT_EQ(read("Zandor!", "OutSysEx", "Microsoft MIDI Mapper"), "Microsoft MIDI Mapper");
}

// Something that is not a file, where the INI should be, reads as a missing file and never
// waits for a writer.
TEST_F(ProfileTest, AFifoOrAFolderInPlaceOfTheFileGivesDefaults) {
    const std::string path = folder.file("KZQMIDI.INI");
    for (const bool fifo : {true, false}) {
        SCOPED_TRACE(fifo ? "a FIFO" : "a folder");
        ASSERT_EQ(fifo ? ::mkfifo(path.c_str(), 0644) : ::mkdir(path.c_str(), 0755), 0);
        // Opening a FIFO for reading can wait until something opens it for writing, so the read
        // runs on another thread and the test can stop waiting after five seconds.
        auto value = std::async(std::launch::async, [this] { return read("Zandor!", "A", "d"); });
        const bool answered = value.wait_for(std::chrono::seconds(5)) == std::future_status::ready;
        EXPECT_TRUE(answered) << "the read waited for a writer";
        // With the reader stuck, value.get() would never return, so the FIFO's other end is opened
        // for a moment.
        if (!answered) {
            ::close(::open(path.c_str(), O_WRONLY | O_NONBLOCK)); // lets the reader go
        }
        EXPECT_EQ(value.get(), "d");
        ::remove(path.c_str());
    }
}

TEST_F(ProfileTest, ValueLongerThanBufferIsCutToIt) {
    std::string hundred(100, 'd');
    folder.write("KZQMIDI.INI", "[Zandor!]\nDirSCD=" + hundred + "\n");
    EXPECT_EQ(read("Zandor!", "DirSCD", "", 81), hundred.substr(0, 80));
}

TEST_F(ProfileTest, WriteKeepsEverythingElseByteForByte) {
    folder.write("KZQMIDI.INI", sample);
    ASSERT_TRUE(WritePrivateProfileString("Zandor!", "DirSCD", "/other", "KZQMIDI.INI"));
    std::string expected = sample;
    expected.replace(expected.find("/music/patches"), 14, "/other");
    EXPECT_EQ(folder.read("KZQMIDI.INI"), expected);
}

TEST_F(ProfileTest, NewKeyGoesAtTheEndOfItsSection) {
    folder.write("KZQMIDI.INI", sample);
    ASSERT_TRUE(WritePrivateProfileString("Zandor!", "DirMID", "/songs", "KZQMIDI.INI"));
    std::string expected = sample;
    // The match starts at the end of the DirSCD line; adding 2 steps past its CRLF, so the new key
    // follows the section's last key and the blank line stays before [Other].
    expected.insert(expected.find("\r\n\r\n[Other]") + 2, "DirMID=/songs\r\n");
    EXPECT_EQ(folder.read("KZQMIDI.INI"), expected);
    EXPECT_EQ(read("Zandor!", "DirMID", ""), "/songs");
}

TEST_F(ProfileTest, NewSectionInNewFile) {
    ASSERT_TRUE(WritePrivateProfileString("MIDI Lib", "Config", "D0,65535", "MIDILib.INI"));
    // With no lines to follow, a new file ends its lines with a line feed alone.
    EXPECT_EQ(folder.read("MIDILib.INI"), "[MIDI Lib]\nConfig=D0,65535\n");
}

TEST_F(ProfileTest, FileNameMatchesInAnyCase) {
    folder.write("MIDILib.INI", "[MIDI Lib]\nConfig=X1\n");
    char buffer[80];
    GetPrivateProfileString("MIDI Lib", "Config", "", buffer, 80, "MIDILIB.INI");
    EXPECT_STREQ(buffer, "X1");
    // The write must find the existing MIDILib.INI too; on a case-sensitive file system it could
    // otherwise create a second file beside it.
    ASSERT_TRUE(WritePrivateProfileString("MIDI Lib", "Config", "X2", "midilib.ini"));
    EXPECT_EQ(folder.read("MIDILib.INI"), "[MIDI Lib]\nConfig=X2\n");
    EXPECT_FALSE(std::filesystem::exists(folder.file("midilib.ini")));
}

TEST_F(ProfileTest, NullValueRemovesTheKeyOnly) {
    folder.write("KZQMIDI.INI", sample);
    ASSERT_TRUE(WritePrivateProfileString("Other", "Key", nullptr, "KZQMIDI.INI"));
    std::string expected = sample;
    // Key=Value is the last line of the sample, so erasing to the end takes that line alone; the
    // section's header and comment stay.
    expected.erase(expected.find("Key=Value\r\n"));
    EXPECT_EQ(folder.read("KZQMIDI.INI"), expected);
}

TEST_F(ProfileTest, NullKeyRemovesTheWholeSection) {
    folder.write("KZQMIDI.INI", sample);
    ASSERT_TRUE(WritePrivateProfileString("Other", nullptr, nullptr, "KZQMIDI.INI"));
    std::string expected = sample;
    expected.erase(expected.find("[Other]"));
    EXPECT_EQ(folder.read("KZQMIDI.INI"), expected);
}

TEST_F(ProfileTest, ReadOnlyFileReportsFailureAndStaysAsItWas) {
    folder.write("KZQMIDI.INI", sample);
    ::chmod(folder.file("KZQMIDI.INI").c_str(), 0444);
    // The folder itself is still writable, so a rename over the file would succeed; the failure
    // has to come from the file's own permissions.
    EXPECT_FALSE(WritePrivateProfileString("Zandor!", "DirSCD", "/x", "KZQMIDI.INI"));
    EXPECT_EQ(folder.read("KZQMIDI.INI"), sample);
}

TEST_F(ProfileTest, MissingFolderReportsFailure) {
    // A path that leads through a plain file cannot be opened, whatever the permissions.
    std::string insideAFile = folder.file("plain") + "/KZQMIDI.INI";
    folder.write("plain", "not a folder");
    EXPECT_FALSE(WritePrivateProfileString("Zandor!", "DirSCD", "/x", insideAFile.c_str()));
}

TEST_F(ProfileTest, WriteReplacesTheFileAndNeverRewritesItInPlace) {
    folder.write("KZQMIDI.INI", sample);
    // An open descriptor stays with the old file when a new one takes over its name, so it still
    // reads the old content; a rewrite in place would show through it.
    int oldFile = ::open(folder.file("KZQMIDI.INI").c_str(), O_RDONLY);
    ASSERT_GE(oldFile, 0);
    ASSERT_TRUE(WritePrivateProfileString("Zandor!", "DirSCD", "/new", "KZQMIDI.INI"));
    std::string oldContent(sizeof sample - 1, '\0');
    EXPECT_EQ(::pread(oldFile, oldContent.data(), oldContent.size(), 0),
              static_cast<ssize_t>(oldContent.size()));
    ::close(oldFile);
    EXPECT_EQ(oldContent, sample);
    EXPECT_NE(folder.read("KZQMIDI.INI").find("DirSCD=/new"), std::string::npos);
    int entries = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.path()))
        ++entries;
    EXPECT_EQ(entries, 1) << "no temporary file may be left behind";
}

TEST_F(ProfileTest, WindowsDirectoryFollowsItsVariable) {
    char buffer[256];
    UINT length = GetWindowsDirectory(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), folder.path());
    TempFolder system;
    // The slash at the end must not come back in the result.
    ScopedEnvironment systemDir{"ZANDOR_SYSTEM_DIR", system.path() + "/"};
    length = GetSystemDirectory(buffer, sizeof buffer);
    EXPECT_EQ(std::string(buffer, length), system.path());
}

} // namespace

namespace {

TEST(ProfileKeys, SeveralKeysAreSetAndRemovedInOneWriteAndReadFromOneVersion) {
    TempFolder folder;
    ScopedEnvironment windowsDir{"ZANDOR_WINDOWS_DIR", folder.path()};
    folder.write("MIDILib.INI", "[MIDI Lib]\n; the choice\nPorts=D0,65535\nOut1=Old\nOut2=Gone\n"
                                "CaptureFile=/tmp/c.txt\n");
    ASSERT_TRUE(WritePrivateProfileKeys(
        "MIDI Lib",
        {{"Ports", "D1+0,65535"}, {"Out1", "New"}, {"Out2", std::nullopt}, {"In", "Keys"}},
        "MIDILib.INI"));
    // Ports and Out1 change where they stand, Out2 has no value and goes, and In, new to the
    // section, comes last.
    EXPECT_EQ(folder.read("MIDILib.INI"), "[MIDI Lib]\n; the choice\nPorts=D1+0,65535\nOut1=New\n"
                                          "CaptureFile=/tmp/c.txt\nIn=Keys\n");
    // Answers come in the order asked, matched in any case, with no value for a missing key.
    EXPECT_EQ(
        GetPrivateProfileKeys("midi lib", {"OUT1", "Out2", "In", "CaptureFile"}, "MIDILib.INI"),
        (std::vector<std::optional<std::string>>{"New", std::nullopt, "Keys", "/tmp/c.txt"}));
    EXPECT_EQ(GetPrivateProfileKeys("MIDI Lib", {"Ports"}, "Missing.INI"),
              (std::vector<std::optional<std::string>>{std::nullopt}));
}

} // namespace
