// The file commands on the real start-up: real patch files in a folder of the test, every
// question and file dialog answered by the test.
#include "../../support/gs_reset.h"
#include "editor_fixture.h"
#include "files/patch_commands.h"
#include "files/patch_file.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/patch_engine.h"
#include "platform/dialogs.h"
#include "platform/menus.h"

#include <csignal>
#include <filesystem>
#include <sys/resource.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

// Drives the editor's file commands by the numbers the frame receives: 1225 New, 1226 Open, 1227
// Save, 1228 Save As and 1229 Exit. Each test starts the editor, changes the live patch in
// frame::patchState(), arranges the answers to boxes and dialogs, and only then sends the command,
// because those answers are taken while it runs. What counts afterwards is the state left behind:
// patch bytes, dirty flag, current file name, title, the boxes and dialogs recorded, and the files
// in the test's folder.
constexpr const char* kQuestion = ".SCD file has changed - save first?";
constexpr const char* kNotPatchFile = "The file you selected is NOT a Zandor! data file";
constexpr const char* kCannotSave = "File save error - cannot write .SCD file";
constexpr const char* kMidiexSaved = "MIDIEX File saved with file extension .SYX";
// The .SYX copy of a default patch is exactly these bytes; values that differ from the default
// follow them as further messages.
const Bytes kResetMessage = test_support::gsReset();

class FileCommandsTest : public EditorTest {
protected:
    void SetUp() override {
        // The base set-up runs first and startEditor() last, so the flag of the once-per-run note
        // is already down when the editor comes up.
        EditorTest::SetUp();
        // Each test stands for one run of the program.
        frame::patchState().midiexNoteShown = false;
        ASSERT_TRUE(startEditor());
        // From here the recorded boxes are only those raised by the test's own commands, which
        // lets tests compare the whole list.
        boxes.clear();
    }

    // SendMessage returns after the frame has handled the command, with its boxes and dialogs
    // already answered, so a test can check results on the next line.
    static void command(WORD number) {
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, number, 0);
    }

    // Replaces whatever answer was set before. Only the exact save question gets the given answer;
    // other boxes get IDOK, so an error box is never mistaken for the question.
    void answerQuestion(int answer) {
        answerBox = [answer](const MessageBoxRecord& box) {
            return box.text == kQuestion ? answer : IDOK;
        };
    }

    // Gives a reference into the live patch store, to the first byte of the parameter. Writing
    // through it changes the patch but leaves patchDirty alone; edit() does both.
    static std::uint8_t& value(int number, int block) {
        return gs::lookupParam(frame::patchState().patchStore, number, block).current[0];
    }

    // An edit as a page makes it: a value and the flag.
    static void edit(int number, int block, std::uint8_t to) {
        value(number, block) = to;
        frame::patchState().patchDirty = true;
    }

    // The patch in memory in the form a save writes it, 11 header bytes and then the values, built
    // without touching the disk.
    static Bytes patchBytes() { return files::patchFileBytes(frame::patchState().patchStore); }

    static std::string title() {
        char caption[256] = {};
        GetWindowText(frame::frameState().hwndMain, caption, sizeof caption);
        return caption;
    }

    // WM_INITMENU is what a window receives before its menu opens, the moment to bring items up to
    // date; sending it first keeps the check from reading an old state.
    static bool saveGrayed() {
        SendMessage(frame::frameState().hwndMain, WM_INITMENU, 0, 0);
        return (GetMenuState(frame::frameState().hMenuMain, 1227, MF_BYCOMMAND) & MF_GRAYED) != 0;
    }

    // The string is built from an iterator pair and not from a C string, so zero bytes, which fill
    // most test files, do not end it early.
    void writeFile(const std::string& name, const Bytes& bytes) const {
        folder.write(name, std::string(bytes.begin(), bytes.end()));
    }
    Bytes readFile(const std::string& name) const {
        const std::string text = folder.read(name);
        return Bytes(text.begin(), text.end());
    }

    // The choice must be set before the command, since the dialog opens inside it. If the file
    // exists, the question about replacing it also goes through the box answers.
    void saveAs(const std::string& name) {
        chooseFileOnce(folder.file(name));
        command(1228);
    }

    TempFolder folder;
};

// A full-size file of zero values: signature at the start, three version characters at offset 8,
// first value at offset 11. The version is written after the signature, and the text passed must
// hold at least three characters.
Bytes signedFile(const char* version) {
    Bytes file(files::kPatchFileSize, 0);
    std::copy(files::kPatchSignature.begin(), files::kPatchSignature.end(), file.begin());
    std::copy(version, version + 3, file.begin() + 8);
    return file;
}

TEST_F(FileCommandsTest, RefusedFilesLeaveThePatchTheFileNameAndTheTitleAlone) {
    // Each file breaks one rule. Here the first value, right after the 11 header bytes, is 0x80,
    // one more than the 0x7F a MIDI data byte can hold; the others are one byte short, one byte
    // long, or of version 002.
    Bytes highValue = signedFile("001");
    highValue[11] = 0x80;
    Bytes shortFile = signedFile("001");
    shortFile.pop_back();
    Bytes longFile = signedFile("001");
    longFile.push_back(0);
    const std::vector<std::pair<std::string, Bytes>> cases = {
        {"high.SCD", highValue},
        {"short.SCD", shortFile},
        {"long.SCD", longFile},
        {"multi.SCD", signedFile("002")},
    };
    // Makes the patch differ from the zeros in the files, so a partly applied file would show. Set
    // through value() and not edit(), because a dirty patch would make Open ask the save question
    // and add a second box.
    value(gs::kParamFineTune, 3) = 0x50;
    const Bytes before = patchBytes();
    const std::string titleBefore = title();
    for (const auto& [name, bytes] : cases) {
        boxes.clear();
        writeFile(name, bytes);
        chooseFileOnce(folder.file(name));
        command(1226);
        EXPECT_EQ(boxTexts(), (std::vector<std::string>{kNotPatchFile})) << name;
        EXPECT_EQ(patchBytes(), before) << name;
        EXPECT_EQ(frame::patchState().szCurPatchFile, "UNTITLED") << name;
        EXPECT_EQ(title(), titleBefore) << name;
    }
}

TEST_F(FileCommandsTest, AFileOfTheValuesAloneIsRead) {
    // No signature or version here, just the 1993 value bytes. In memory the patch gains the 11
    // header bytes again, which the comparison below skips.
    writeFile("zeros.SCD", Bytes(1993, 0));
    chooseFileOnce(folder.file("zeros.SCD"));
    command(1226);
    EXPECT_TRUE(boxes.empty());
    const Bytes read = patchBytes();
    EXPECT_EQ(Bytes(read.begin() + 11, read.end()), Bytes(1993, 0));
    EXPECT_EQ(frame::patchState().szCurPatchFile, folder.file("zeros.SCD"));
    EXPECT_EQ(title(), "Zandor!\u00A0- zeros.SCD");
    EXPECT_FALSE(frame::patchState().patchDirty);
}

TEST_F(FileCommandsTest, SavedPatchReopensWithTheSameValuesEverywhere) {
    // The edits reach the first and last blocks and one between, so a value written to or read
    // from the wrong block changes the bytes compared below.
    edit(gs::kParamMasterTune, 0, 0x11);
    edit(gs::kParamToneNumber, 0, 0x19);
    edit(gs::kParamFineTune, 15, 0x7F);
    edit(gs::kParamPitchBendRange, 7, 0x44);
    const Bytes saved = patchBytes();
    saveAs("song"); // no extension given: the dialog adds ".SCD"

    ASSERT_EQ(fileDialogs.size(), 1u);
    EXPECT_TRUE(fileDialogs[0].save);
    EXPECT_EQ(fileDialogs[0].filters,
              (std::vector<std::pair<std::string, std::string>>{{"Zandor! Patches", "*.SCD"}}));
    EXPECT_EQ(fileDialogs[0].defaultExtension, "SCD");
    EXPECT_EQ(fileDialogs[0].flags, 0x00010806u);
    EXPECT_EQ(readFile("song.SCD"), saved);
    EXPECT_EQ(frame::patchState().szCurPatchFile, folder.file("song.SCD"));
    EXPECT_EQ(title(), "Zandor!\u00A0- song.SCD");
    EXPECT_FALSE(frame::patchState().patchDirty);
    EXPECT_EQ(frame::frameState().fileDirectories.szDirSCD, folder.path())
        << "the next dialog starts here";

    // New has to change the patch first; otherwise the reopen would pass even if Open loaded
    // nothing.
    command(1225);
    EXPECT_NE(patchBytes(), saved);
    EXPECT_EQ(title(), "Zandor!\u00A0- UNTITLED");
    chooseFileOnce(folder.file("song.SCD"));
    command(1226);
    EXPECT_EQ(patchBytes(), saved);
    ASSERT_EQ(fileDialogs.size(), 2u);
    EXPECT_FALSE(fileDialogs[1].save);
    EXPECT_EQ(fileDialogs[1].initialDirectory, folder.path());
    EXPECT_EQ(fileDialogs[1].offeredFile, "") << "Open offers no name";
    EXPECT_EQ(fileDialogs[1].flags, 0x1804u);
}

TEST_F(FileCommandsTest, DefaultPatchCopyIsTheResetAndItsNoteShowsOncePerRun) {
    saveAs("plain.SCD");
    EXPECT_EQ(readFile("plain.SYX"), kResetMessage);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kMidiexSaved}));

    // With the first copy gone, a file found here later can only come from the second save.
    fs::remove(folder.file("plain.SYX"));
    edit(0x02, 0, 100); // master volume
    command(1227);
    Bytes expected = kResetMessage;
    // One data set for the changed value: address 40 00 04, data 0x64 (100). The checksum brings
    // address and data to a multiple of 128: 0x40 + 0x04 + 0x64 = 168, 168 mod 128 = 40, and 128 -
    // 40 = 88 = 0x58.
    expected.insert(expected.end(),
                    {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7});
    EXPECT_EQ(readFile("plain.SYX"), expected) << "the second save rewrote the copy";
    // The boxes were not cleared after the first save, so the one counted is its note.
    EXPECT_EQ(boxes.size(), 1u) << "no second note";
}

TEST_F(FileCommandsTest, SaveOnAFullDiskReportsAndKeepsThePreviousFile) {
    saveAs("kept.SCD");
    const Bytes previous = readFile("kept.SCD");
    boxes.clear();
    edit(gs::kParamFineTune, 2, 0x33);

    // Writes past 1000 bytes fail as they do on a full disk.
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    // By default SIGXFSZ ends the process when a write passes the limit. Ignored, it lets the
    // write fail with an error the save can report.
    const auto oldSignal = std::signal(SIGXFSZ, SIG_IGN);
    rlimit small = old;
    // A patch file has 11 + 1993 = 2004 bytes, so the write breaks off midway. Only the soft limit
    // is lowered, which an ordinary process may raise again.
    small.rlim_cur = 1000;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    command(1227);
    // The limit holds for the whole process, so it is lifted before the checks, ahead of anything
    // else that writes a file.
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, oldSignal);

    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kCannotSave}));
    EXPECT_EQ(readFile("kept.SCD"), previous);
    EXPECT_TRUE(frame::patchState().patchDirty);
    EXPECT_EQ(title(), "Zandor!\u00A0- kept.SCD");
    // An iterator equal to the end would mean an empty folder, and the loop below would then check
    // nothing.
    EXPECT_EQ(fs::directory_iterator(folder.path()) == fs::directory_iterator(), false);
    for (const auto& entry : fs::directory_iterator(folder.path())) {
        EXPECT_EQ(entry.path().filename().string().find(".tmp"), std::string::npos)
            << "no half-written file is left";
    }
}

TEST_F(FileCommandsTest, SaveToAReadOnlyFileReportsAndKeepsTheTitle) {
    if (geteuid() == 0) {
        GTEST_SKIP() << "file modes do not bind the super-user";
    }
    saveAs("first.SCD");
    writeFile("locked.SCD", signedFile("001"));
    // Replacing a file by renaming another over it asks for write permission on the folder, not on
    // the file, so a save that works that way must look at the file's own mode to pass here.
    fs::permissions(folder.file("locked.SCD"), fs::perms::owner_read);
    boxes.clear();
    edit(gs::kParamFineTune, 2, 0x33);
    saveAs("locked.SCD");
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{"" + folder.file("locked.SCD") +
                                                        " already exists.\nDo you want to "
                                                        "replace it?",
                                                    kCannotSave}));
    EXPECT_EQ(title(), "Zandor!\u00A0- first.SCD");
    EXPECT_EQ(frame::patchState().szCurPatchFile, folder.file("first.SCD"));
    EXPECT_TRUE(frame::patchState().patchDirty);
}

TEST_F(FileCommandsTest, SaveOverSomethingThatIsNoFileReportsAndKeepsTheTitle) {
    saveAs("first.SCD");
    // A folder with the chosen name: the question about replacing it appears and is answered Yes,
    // and only the save itself can then fail.
    fs::create_directory(folder.file("taken.SCD"));
    boxes.clear();
    edit(gs::kParamFineTune, 2, 0x33);
    answerBox = [](const MessageBoxRecord&) { return IDYES; }; // replace it
    saveAs("taken.SCD");
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[1].text, kCannotSave);
    EXPECT_TRUE(fs::is_directory(folder.file("taken.SCD")));
    EXPECT_EQ(title(), "Zandor!\u00A0- first.SCD");
    EXPECT_EQ(frame::patchState().szCurPatchFile, folder.file("first.SCD"));
    EXPECT_TRUE(frame::patchState().patchDirty);
}

TEST_F(FileCommandsTest, SaveAfterARefusedOpenKeepsNamingTheCurrentFile) {
    saveAs("current.SCD");
    writeFile("other.SCD", signedFile("002"));
    // The patch is clean after saveAs(), so Open reaches its dialog without the save question.
    chooseFileOnce(folder.file("other.SCD"));
    command(1226);
    edit(gs::kParamFineTune, 2, 0x33);
    // Save opens no dialog for a patch that has a file; it would write to other.SCD if the refused
    // Open had taken over that name.
    command(1227);
    EXPECT_EQ(title(), "Zandor!\u00A0- current.SCD");
    EXPECT_EQ(readFile("current.SCD"), patchBytes());
}

TEST_F(FileCommandsTest, YesWhoseSaveAsIsCancelledStopsNewAndExit) {
    edit(gs::kParamFineTune, 4, 0x21);
    // No file is chosen in this test, so the Save As that Yes opens for an untitled patch is
    // cancelled, and that must stop the command which asked.
    answerQuestion(IDYES);
    command(1225);
    EXPECT_EQ(value(gs::kParamFineTune, 4), 0x21) << "New kept the changes";
    command(1229);
    EXPECT_TRUE(IsWindow(frame::frameState().hwndMain)) << "Exit stopped";
    EXPECT_TRUE(frame::patchState().patchDirty);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kQuestion, kQuestion}));
    ASSERT_EQ(fileDialogs.size(), 2u) << "each Yes opened Save As";
    EXPECT_TRUE(fileDialogs[1].save);
}

TEST_F(FileCommandsTest, CancelAtTheCloseBoxKeepsTheProgramRunning) {
    edit(gs::kParamFineTune, 4, 0x21);
    answerQuestion(IDCANCEL);
    // The close box arrives as a system command and not as 1229, but has to ask the same question.
    SendMessage(frame::frameState().hwndMain, WM_SYSCOMMAND, SC_CLOSE, 0);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kQuestion}));
    EXPECT_TRUE(IsWindow(frame::frameState().hwndMain));
    EXPECT_TRUE(frame::patchState().patchDirty);
}

TEST_F(FileCommandsTest, YesThatSavesGoesOnWithNew) {
    edit(gs::kParamFineTune, 4, 0x21);
    // Taken before New, which resets the values that the file must hold.
    const Bytes changed = patchBytes();
    answerQuestion(IDYES);
    chooseFileOnce(folder.file("before-new.SCD"));
    command(1225);
    EXPECT_EQ(readFile("before-new.SCD"), changed);
    EXPECT_NE(value(gs::kParamFineTune, 4), 0x21);
    EXPECT_EQ(title(), "Zandor!\u00A0- UNTITLED");
    EXPECT_FALSE(frame::patchState().patchDirty);
}

TEST_F(FileCommandsTest, OpenAfterNoShowsTheFileUnmodified) {
    edit(gs::kParamFineTune, 6, 0x10);
    saveAs("file.SCD");
    const Bytes onDisk = readFile("file.SCD");
    boxes.clear();
    // The file holds 0x10 and the memory 0x70, so the comparison after Open shows which of the two
    // survived the No.
    edit(gs::kParamFineTune, 6, 0x70);
    EXPECT_FALSE(saveGrayed());
    answerQuestion(IDNO);
    chooseFileOnce(folder.file("file.SCD"));
    command(1226);
    EXPECT_EQ(boxTexts(), (std::vector<std::string>{kQuestion}));
    EXPECT_EQ(patchBytes(), onDisk);
    // Loading has to clear the dirty flag left by the dropped edit; if it stayed set, Save would
    // be enabled and the New below would ask again.
    EXPECT_TRUE(saveGrayed());
    command(1225);
    EXPECT_EQ(boxes.size(), 1u) << "New after it asks nothing";
}

TEST_F(FileCommandsTest, UnchangedPatchIsNeverAskedAbout) {
    command(1225);
    command(1226); // its dialog is cancelled
    EXPECT_TRUE(boxes.empty());
    // The single dialog is Open's; New shows none.
    EXPECT_EQ(fileDialogs.size(), 1u);
    command(1229);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(FileCommandsTest, PathOverEightyCharactersCountsAsNoChoice) {
    // The 90 characters of this name alone pass the limit of 80, wherever the test folder lies.
    // The folder is really made, so the path's length is the only reason to refuse it.
    const std::string deep = folder.file(std::string(90, 'd'));
    fs::create_directory(deep);
    edit(gs::kParamFineTune, 6, 0x10);
    chooseFileOnce(deep + "/long.SCD");
    command(1228);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_NE(boxes[0].text.find("longer than 80 characters"), std::string::npos);
    EXPECT_FALSE(fs::exists(deep + "/long.SCD"));
    EXPECT_EQ(frame::patchState().szCurPatchFile, "UNTITLED");
    EXPECT_TRUE(frame::patchState().patchDirty);
}

} // namespace
