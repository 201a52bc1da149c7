// The INI operations on real files in a folder of the test's own.
#include "../../platform/temp_folder.h"
#include "../../support/message_texts.h"
#include "frame/base/configuration.h"
#include "frame/base/frame_state.h"
#include "platform/message_box.h"
#include "platform/resources.h"
#include "platform/testing.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Gives each test the resource library for message texts, a program directory to serve as the
// default, and a list of the boxes shown. The frame state is global, so TearDown clears the
// library handle again and removes the responder, which refers to this fixture.
class ConfigurationTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::frameState().hInstApp = GetModuleHandle(nullptr);
        frame::frameState().hResLib = LoadLibrary("KZQMIDI.DLL");
        ASSERT_NE(frame::frameState().hResLib, nullptr);
        frame::frameState().szProgramDir = "/opt/zandor";
        SetMessageBoxResponder([this](const MessageBoxRecord& record) {
            boxes.push_back(record.text);
            return IDOK;
        });
    }
    void TearDown() override {
        SetMessageBoxResponder(nullptr);
        FreeLibrary(frame::frameState().hResLib);
        frame::frameState().hResLib = nullptr;
    }

    TempFolder folder;
    // Must stay below `folder`: members are built in the order they are declared, and this one
    // takes the folder's path.
    ScopedEnvironment windowsDirectory{"ZANDOR_WINDOWS_DIR", folder.path()};
    std::vector<std::string> boxes;
};

TEST_F(ConfigurationTest, EmptyValueStaysEmptyAndMissingKeysGiveDefaults) {
    // OutSysEx is present but empty, OutThru and the other two directories are absent. The first
    // must stay empty, while the absent ones take the MIDI Mapper's name and the program
    // directory.
    folder.write("KZQMIDI.INI", "[Zandor!]\nOutSysEx=\nDirMPS=/music/mps\n");
    frame::readPortNames();
    frame::readDirectories();
    EXPECT_EQ(frame::frameState().szPortInThru, "");
    EXPECT_EQ(frame::frameState().szPortOutSysEx, "");
    EXPECT_EQ(frame::frameState().szPortOutThru, "Microsoft MIDI Mapper");
    EXPECT_EQ(frame::frameState().fileDirectories.szDirSCD, "/opt/zandor");
    EXPECT_EQ(frame::frameState().fileDirectories.szDirMPS, "/music/mps");
    EXPECT_EQ(frame::frameState().fileDirectories.szDirMID, "/opt/zandor");
}

TEST_F(ConfigurationTest, LongValuesAreCutToTheirWidths) {
    // The slash and 99 letters make 100 characters, as long as the port name below. Directories
    // keep 80 of them, port names and the library configuration 79.
    const std::string directory = "/" + std::string(99, 'd');
    const std::string port(100, 'p');
    folder.write("KZQMIDI.INI", "[Zandor!]\nDirMID=" + directory + "\nOutThru=" + port + "\n");
    folder.write("MIDILib.INI", "[MIDI Lib]\nConfig=" + port + "\n");
    frame::readPortNames();
    frame::readDirectories();
    frame::readMidiLibConfig();
    EXPECT_EQ(frame::frameState().fileDirectories.szDirMID, directory.substr(0, 80));
    EXPECT_EQ(frame::frameState().szPortOutThru, port.substr(0, 79));
    EXPECT_EQ(frame::frameState().szMidiLibConfig, port.substr(0, 79));
}

TEST_F(ConfigurationTest, LibraryConfigurationKeepsTheRestOfItsFile) {
    // The section [MIDI Lib] has no Config line, but [Other] has one. Getting the default
    // "D0,65535" shows that the key is looked up in its own section only.
    folder.write("MIDILib.INI", "; shared\n[MIDI Lib]\nPorts=3\n[Other]\nConfig=x\n");
    frame::readMidiLibConfig();
    EXPECT_EQ(frame::frameState().szMidiLibConfig, "D0,65535");
    frame::frameState().szMidiLibConfig = "O1,I0";
    frame::writeMidiLibConfig();
    const std::string text = folder.read("MIDILib.INI");
    EXPECT_NE(text.find("; shared"), std::string::npos);
    EXPECT_NE(text.find("Ports=3"), std::string::npos);
    EXPECT_NE(text.find("Config=x"), std::string::npos);
    // Emptied so that the value checked next can only have come from the file.
    frame::frameState().szMidiLibConfig.clear();
    frame::readMidiLibConfig();
    EXPECT_EQ(frame::frameState().szMidiLibConfig, "O1,I0");
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ConfigurationTest, FailedWritesShow1024OncePerDirectoryButOnceForThePorts) {
    folder.write("KZQMIDI.INI", "[Zandor!]\n");
    folder.write("MIDILib.INI", "[MIDI Lib]\n");
    // Both files exist but may only be read, so reading still works while each attempt to store a
    // value fails.
    std::filesystem::permissions(folder.file("KZQMIDI.INI"), std::filesystem::perms::owner_read);
    std::filesystem::permissions(folder.file("MIDILib.INI"), std::filesystem::perms::owner_read);
    frame::writeDirectories();
    // One box for each of the three directories; the port names then add a single one, making 4,
    // and the library configuration the fifth.
    EXPECT_EQ(boxes.size(), 3u);
    frame::writePortNames();
    EXPECT_EQ(boxes.size(), 4u);
    frame::writeMidiLibConfig();
    // An assertion that ends the test, because the next line reads the fifth entry.
    ASSERT_EQ(boxes.size(), 5u);
    EXPECT_EQ(boxes[4], test_support::messageText(1024));
}

} // namespace
