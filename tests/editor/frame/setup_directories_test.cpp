// The Setup Directories dialog on real fields, real directories and a real KZQMIDI.INI.
#include "../../platform/temp_folder.h"
#include "../../support/message_texts.h"
#include "frame/base/frame_state.h"
#include "frame/top/setup_directories.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "platform/resources.h"
#include "platform/testing.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

std::string fieldText(HWND dialog, int id) {
    char text[128] = {};
    GetDlgItemText(dialog, id, text, sizeof text);
    return text;
}

// The default "(missing)" tells a key that was never written from a stored directory, which the
// test of the refused entry depends on.
std::string storedDirectory(const char* key) {
    char text[128] = {};
    GetPrivateProfileString("Zandor!", key, "(missing)", text, sizeof text, "KZQMIDI.INI");
    return text;
}

class SetupDirectoriesTest : public ::testing::Test {
protected:
    void SetUp() override {
        frame::frameState().hInstApp = GetModuleHandle(nullptr);
        frame::frameState().hResLib = LoadLibrary("KZQMIDI.DLL");
        ASSERT_NE(frame::frameState().hResLib, nullptr);
        frame::frameState().szProgramDir = folder.file("program");
        std::filesystem::create_directory(frame::frameState().szProgramDir);
        frame::frameState().fileDirectories = {folder.path(), folder.path(), folder.path()};
        // Each message box is recorded and answered with OK at once, so none waits for a user.
        SetMessageBoxResponder([this](const MessageBoxRecord& record) {
            boxes.push_back(record.text);
            return IDOK;
        });
        dialog = CreateDialog(frame::frameState().hInstApp, "SetupDirectories", nullptr,
                              frame::FPSETUPDIRECTORIES);
        ASSERT_NE(dialog, nullptr);
    }
    void TearDown() override {
        // The responder holds a pointer to this test object, so it is removed before the object
        // goes away.
        SetMessageBoxResponder(nullptr);
        DestroyWindow(dialog);
        FreeLibrary(frame::frameState().hResLib);
        frame::frameState().hResLib = nullptr;
    }

    TempFolder folder;
    // Declared after the folder because it takes its path from it. Members are destroyed in
    // reverse order, so the variable is restored before the folder is gone.
    ScopedEnvironment windowsDirectory{"ZANDOR_WINDOWS_DIR", folder.path()};
    std::vector<std::string> boxes;
    HWND dialog = nullptr;
};

TEST_F(SetupDirectoriesTest, FieldsShowTheDirectoriesUnderTheirKinds) {
    char label[32] = {};
    GetDlgItemText(dialog, 102, label, sizeof label);
    EXPECT_STREQ(label, "SCD Directory");
    GetDlgItemText(dialog, 103, label, sizeof label);
    EXPECT_STREQ(label, "MPS Directory");
    EXPECT_EQ(fieldText(dialog, 106), folder.path());
}

TEST_F(SetupDirectoriesTest, BadEntryIsReplacedWrittenAndShownAgain) {
    SetDlgItemText(dialog, 105, "music");
    SetDlgItemText(dialog, 106, folder.file("patches/").c_str());
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    // One message for two changed fields: it belongs to "music", which is replaced by the program
    // directory. The patches directory did not exist either, but as a full path it is created
    // without a word.
    EXPECT_EQ(boxes, std::vector<std::string>{test_support::messageText(1048)});
    EXPECT_EQ(fieldText(dialog, 105), frame::frameState().szProgramDir);
    EXPECT_EQ(fieldText(dialog, 106), folder.file("patches")) << "created, separator removed";
    EXPECT_TRUE(std::filesystem::is_directory(folder.file("patches")));
    EXPECT_EQ(storedDirectory("DirMID"), frame::frameState().szProgramDir);
    EXPECT_EQ(storedDirectory("DirSCD"), folder.file("patches"));

    // Cancel keeps the replacement in memory and in the file.
    boxes.clear();
    // The dialog is still there after OK, because an entry was replaced and is shown for the user
    // to see.
    SendMessage(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frame::frameState().fileDirectories.szDirMID, frame::frameState().szProgramDir);
}

TEST_F(SetupDirectoriesTest, EntryLongerThanEightyCharactersIsRefusedWhole) {
    std::string longPath = folder.path() + "/";
    // Fills the path up to 86 characters whatever the length of the temporary folder's own: a
    // start of 20 characters gets 81 - 20 + 5 = 66 more.
    longPath += std::string(81 - longPath.size() + 5, 'x');
    SetDlgItemText(dialog, 107, longPath.c_str());
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].find("longer than 80 characters"), std::string::npos);
    EXPECT_EQ(frame::frameState().fileDirectories.szDirMPS, folder.path());
    EXPECT_EQ(storedDirectory("DirMPS"), "(missing)") << "nothing was written";
    // Refused whole means that no directory was made under the first 80 characters either.
    EXPECT_FALSE(std::filesystem::exists(longPath.substr(0, 80)));
}

TEST_F(SetupDirectoriesTest, GoodEntriesAreWrittenWithoutAMessage) {
    SetDlgItemText(dialog, 105, folder.file("songs").c_str());
    SendMessage(dialog, WM_COMMAND, IDOK, 0);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(frame::frameState().fileDirectories.szDirMID, folder.file("songs"));
    EXPECT_EQ(storedDirectory("DirMID"), folder.file("songs"));
    // OK stores the fields that were not touched as well: DirMPS gets the directory it was shown
    // with.
    EXPECT_EQ(storedDirectory("DirMPS"), folder.path());
}

} // namespace
