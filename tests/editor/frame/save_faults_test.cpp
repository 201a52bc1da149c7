// Saves on the real start-up when things go wrong: the program killed in the middle of a
// save, a full disk, a read-only folder, a save path that is a symbolic link. Each time the
// .SCD and the .SYX are each the old or the new file, whole, and nothing else is left.
#include "../../support/message_texts.h"
#include "../../support/scratch_mount.h"
#include "child_program.h"
#include "editor_fixture.h"
#include "files/patch_file.h"
#include "gs/patch_engine.h"
#include "platform/dialogs.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <regex>
#include <set>
#include <signal.h>
#include <thread>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

constexpr const char* kCannotSave = "File save error - cannot write .SCD file";
// The child test saves in a loop into the folder this names; unset, it does nothing.
constexpr const char* kLoopFolderVariable = "ZANDOR_SAVE_LOOP_FOLDER";
// The child prints this followed by its process id. The parent waits for the line and, in the
// strace test, reads the id from the text after it.
constexpr const char* kReadyLine = "save loop ready";

// A file that cannot be opened reads as empty, so a PATCH.SCD that vanished shows up as different
// from its reference.
Bytes readBytes(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return Bytes{std::istreambuf_iterator<char>(in), {}};
}

// The stream is a temporary, so the file is closed, and its bytes handed to the system, by the
// time the call returns.
void writeBytes(const fs::path& path, const Bytes& bytes) {
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

// The names in a folder, the folder's own bookkeeping of a mount aside.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        names.insert(entry.path().filename().string());
    }
    names.erase("lost+found");
    return names;
}

class SaveFaultsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        // Set before the start-up, so that its boxes are answered as well. What they said is
        // cleared afterwards, and each test sees only the messages of its own commands.
        answerBox = [](const MessageBoxRecord&) { return IDYES; };
        ASSERT_TRUE(startEditor());
        boxes.clear();
    }

    // SendMessage returns once the window has handled the command, so a test can look at the files
    // and boxes straight after it.
    static void command(WORD number) {
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, number, 0);
    }

    // The file dialog opens inside the command, so its answer has to be in place before the
    // command is sent.
    void saveAs(const std::string& path) {
        chooseFileOnce(path);
        command(1228);
    }

    void open(const std::string& path) {
        chooseFileOnce(path);
        command(1226);
    }

    // Patch `which` of a family whose members differ in almost every value, so that each
    // has a long .SYX copy; the patch is marked changed, as an edit would.
    static void setPatch(int which) {
        // Byte i is i*5 + which*37, cut to seven bits. Byte 0 is 37, 74 or 111 for patches 1, 2
        // and 3, and byte 20 of patch 1 is 137 - 128 = 9. Since the shift between two of these
        // patches is never a multiple of 128, their streams differ at every position.
        Bytes stream(gs::kPatchStreamSize);
        for (std::size_t i = 0; i < stream.size(); ++i) {
            stream[i] =
                static_cast<std::uint8_t>((i * 5 + static_cast<std::size_t>(which) * 37) & 0x7F);
        }
        gs::MemoryReader reader(stream);
        gs::PatchOpIo io;
        io.reader = &reader;
        gs::patchOp(frame::patchState().patchStore, gs::PatchOp::ReadCurrent, gs::kAllParams, 0,
                    io);
        // The pattern also put a value into the GS reset parameter; it goes back to 0 here.
        gs::lookupParam(frame::patchState().patchStore, gs::kParamGsReset, 0).current[0] = 0;
        // The values went straight into the store rather than through an edit, so the changed mark
        // is set by hand.
        frame::patchState().patchDirty = true;
    }

    static Bytes patchBytes() { return files::patchFileBytes(frame::patchState().patchStore); }
    static Bytes midiexBytes() { return files::midiexBytes(frame::patchState().patchStore); }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    TempFolder folder;
};

// Saves two patches by turns into the folder the parent names, until the parent kills it.
// Before the first save it leaves each patch's files in "ref" for the parent to compare.
TEST_F(SaveFaultsTest, ChildSavesUntilKilled) {
    // In an ordinary run of all tests the variable is unset and the test skips itself; otherwise
    // its endless loop would hold up the run.
    const char* loopFolder = std::getenv(kLoopFolderVariable);
    if (loopFolder == nullptr) {
        GTEST_SKIP() << "runs only as the child of the killed-save test";
    }
    const fs::path into(loopFolder);
    fs::create_directories(into / "ref");
    // The references are written directly, not through the save under test, and before the ready
    // line. The parent kills only after that line, so it finds them whole.
    for (int which = 1; which <= 2; ++which) {
        setPatch(which);
        writeBytes(into / "ref" / (std::to_string(which) + ".SCD"), patchBytes());
        writeBytes(into / "ref" / (std::to_string(which) + ".SYX"), midiexBytes());
    }
    setPatch(1);
    // Save As gives the patch its file name, so that the Save commands in the loop need no file
    // dialog.
    saveAs((into / "PATCH.SCD").string());
    ASSERT_EQ(readBytes(into / "PATCH.SCD"), patchBytes());
    std::printf("%s %d\n", kReadyLine, static_cast<int>(::getpid()));
    // Output to a pipe is held in a buffer. Without the flush the line could stay there and the
    // parent would wait for it.
    std::fflush(stdout);
    // 3 - which turns 2 into 1 and 1 into 2, so each save replaces the file with different
    // contents. The loop has no end of its own.
    for (int which = 2;; which = 3 - which) {
        setPatch(which);
        command(1227);
    }
}

TEST_F(SaveFaultsTest, KilledAtAnyMomentOfASaveLeavesTheOldOrTheNewFileAndNoLeftovers) {
    // All rounds share this folder, so from the second round on a child starts among the files
    // that the killed one before it left.
    const fs::path into = folder.file("patches");
    fs::create_directories(folder.file("tmp"));
    // The fixed seed gives the same sequence of delays in each run, though the point a save has
    // reached by then still varies.
    std::mt19937 random(20);
    int leftovers = 0;
    for (int round = 0; round < 12; ++round) {
        ChildProgram child(
            {TEST_PROGRAM_PATH, "--gtest_filter=SaveFaultsTest.ChildSavesUntilKilled"},
            {{kLoopFolderVariable, into.string()}, {"TMPDIR", folder.file("tmp")}});
        const std::optional<std::string> ready = child.lineStartingWith(kReadyLine);
        ASSERT_TRUE(ready) << "the child started its saves";
        // Waits between 0 and 39,999 microseconds, so that the kills fall at different points of
        // the save loop.
        std::this_thread::sleep_for(std::chrono::microseconds(random() % 40000));
        child.kill();

        // The two files are judged apart: a kill between their replacements can rightly leave the
        // .SCD of one patch beside the .SYX of the other.
        const Bytes scd = readBytes(into / "PATCH.SCD");
        const Bytes syx = readBytes(into / "PATCH.SYX");
        EXPECT_TRUE(scd == readBytes(into / "ref/1.SCD") || scd == readBytes(into / "ref/2.SCD"))
            << "round " << round << ": a torn .SCD of " << scd.size() << " bytes";
        EXPECT_TRUE(syx == readBytes(into / "ref/1.SYX") || syx == readBytes(into / "ref/2.SYX"))
            << "round " << round << ": a torn .SYX of " << syx.size() << " bytes";
        // The three names that belong here are PATCH.SCD, PATCH.SYX and ref. Anything above that
        // is only counted, since a killed program cannot tidy up after itself.
        leftovers += static_cast<int>(namesIn(into).size()) - 3;
    }
    std::printf("kills that left a new file behind: %d of 12\n", leftovers);

    // The next save of the file clears what the killed ones left.
    open((into / "PATCH.SCD").string());
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    // No child ever saves patch 3, so finding its bytes in the file proves that this very save
    // wrote them.
    setPatch(3);
    command(1227);
    EXPECT_EQ(namesIn(into), (std::set<std::string>{"PATCH.SCD", "PATCH.SYX", "ref"}));
    EXPECT_EQ(readBytes(into / "PATCH.SCD"), patchBytes());
}

// The calls of one save as the system sees them: each new file is flushed to the disk before
// it is renamed over the old one, so that a crash of the machine cannot leave an empty file.
TEST_F(SaveFaultsTest, ANewFileIsOnTheDiskBeforeItReplacesTheOld) {
    const fs::path into = folder.file("patches");
    const std::string trace = folder.file("calls.txt");
    fs::create_directories(folder.file("tmp"));
    {
        ChildProgram child({"strace", "-o", trace, "-e",
                            "trace=open,openat,fsync,fdatasync,rename,renameat,renameat2",
                            TEST_PROGRAM_PATH,
                            "--gtest_filter=SaveFaultsTest.ChildSavesUntilKilled"},
                           {{kLoopFolderVariable, into.string()}, {"TMPDIR", folder.file("tmp")}});
        const std::optional<std::string> ready = child.lineStartingWith(kReadyLine);
        ASSERT_TRUE(ready) << "strace runs the child";
        // Leaves time for further saves. The kill then goes to the id from the ready line, because
        // the process started here is strace and not the saving program.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        ::kill(std::stoi(ready->substr(std::string(kReadyLine).size())), SIGKILL);
        // strace ends after the program it traces, so waiting for it makes sure that the list of
        // calls is complete before it is read.
        child.wait();
    }

    std::ifstream calls(trace);
    // Group 2 is the path and group 3 the descriptor. A failed call ends in "= -1", which the
    // digits do not match, so only files that were really opened count.
    const std::regex opened(R"re(open(at)?\(.*"([^"]+)".*\)\s*=\s*(\d+))re");
    const std::regex flushed(R"re(f(data)?sync\((\d+)\)\s*=\s*0)re");
    const std::regex renamed(R"re(rename(at2?)?\(.*"([^"]+)".*"([^"]+)".*\)\s*=\s*0)re");
    // A flush names only a descriptor, a rename only paths; this map joins them. After open("a") =
    // 7, fsync(7) marks "a" as flushed, and a rename from "a" passes. Descriptor numbers are used
    // again, so a later open replaces the entry.
    std::map<std::string, std::string> fileOfDescriptor;
    std::set<std::string> flushedFiles;
    int replaced = 0;
    for (std::string line; std::getline(calls, line);) {
        std::smatch match;
        if (std::regex_search(line, match, opened)) {
            fileOfDescriptor[match[3]] = match[2];
            // A path that is opened again may get new contents, so an earlier flush of it no
            // longer counts.
            flushedFiles.erase(match[2]);
        } else if (std::regex_search(line, match, flushed)) {
            flushedFiles.insert(fileOfDescriptor[match[2]]);
        } else if (std::regex_search(line, match, renamed)) {
            const std::string to = fs::path(match[3].str()).filename().string();
            if (to == "PATCH.SCD" || to == "PATCH.SYX") {
                EXPECT_TRUE(flushedFiles.contains(match[2])) << line;
                ++replaced;
            }
        }
    }
    // Two files times two saves. Without this count, a trace with no matching rename would pass
    // unnoticed.
    EXPECT_GE(replaced, 4) << "the first save and at least one more of each file";
}

TEST_F(SaveFaultsTest, AFullDiskKeepsTheFilesThatWereThereWhole) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a tmpfs of its own needs the super-user";
    }
    const std::string into = folder.file("disk");
    fs::create_directories(into);
    ScratchMount disk(into, "256k");
    ASSERT_TRUE(disk.mounted());
    setPatch(1);
    saveAs(into + "/PATCH.SCD");
    const Bytes oldScd = patchBytes();
    const Bytes oldSyx = midiexBytes();
    // The second case relies on this size: one page is freed and the old .SCD gives back another
    // when it is replaced, which is still too little for the copy.
    ASSERT_GT(oldSyx.size(), 8192u) << "the copy takes more than two pages";

    // Fill the disk page by page, then free the pages each case gives back.
    int pages = 0;
    for (;; ++pages) {
        std::ofstream filler(into + "/filler" + std::to_string(pages), std::ios::binary);
        filler << std::string(4096, 'x');
        // The text may sit in the stream's buffer until now, so a full disk can show itself only
        // at the close. The stream has to be tested after it.
        filler.close();
        if (!filler) {
            fs::remove(into + "/filler" + std::to_string(pages));
            break;
        }
    }
    struct Case {
        const char* what;
        int freePages;
        std::vector<std::string> messages;
        bool patchSaved;
    };
    const Case cases[] = {
        {"no room for the .SCD", 0, {kCannotSave}, false},
        {"room for the .SCD, none for its copy", 1, {test_support::messageText(1018)}, true},
    };
    for (const Case& c : cases) {
        for (int i = 0; i < c.freePages; ++i) {
            // The fillers are numbered from 0, so the count is lowered first: with 50 of them,
            // filler49 is the one removed.
            fs::remove(into + "/filler" + std::to_string(--pages));
        }
        boxes.clear();
        setPatch(2);
        command(1227);
        EXPECT_EQ(boxTexts(), c.messages) << c.what;
        // The .SCD and its copy succeed or fail separately. In the second case the .SCD is already
        // the new patch while the .SYX is still the old one, and the patch counts as saved.
        EXPECT_EQ(readBytes(into + "/PATCH.SCD"), c.patchSaved ? patchBytes() : oldScd) << c.what;
        EXPECT_EQ(readBytes(into + "/PATCH.SYX"), oldSyx) << c.what;
        EXPECT_EQ(frame::patchState().patchDirty, !c.patchSaved) << c.what;
        std::set<std::string> names = namesIn(into);
        std::erase_if(names, [](const std::string& name) { return name.starts_with("filler"); });
        EXPECT_EQ(names, (std::set<std::string>{"PATCH.SCD", "PATCH.SYX"})) << c.what;
    }
}

TEST_F(SaveFaultsTest, AReadOnlyFolderKeepsItsFilesAndSaysSo) {
    if (::geteuid() != 0) {
        GTEST_SKIP() << "a tmpfs of its own needs the super-user";
    }
    const std::string into = folder.file("disk");
    fs::create_directories(into);
    ScratchMount disk(into, "1m");
    ASSERT_TRUE(disk.mounted());
    setPatch(1);
    saveAs(into + "/PATCH.SCD");
    const Bytes oldScd = readBytes(into + "/PATCH.SCD");
    const Bytes oldSyx = readBytes(into + "/PATCH.SYX");
    // The files have to be saved first; only then does the mount refuse writes.
    ASSERT_TRUE(disk.makeReadOnly());

    struct Case {
        const char* what;
        WORD command;
        std::string path;
    };
    const Case cases[] = {
        {"Save over the file", 1227, ""},
        {"Save As a new file", 1228, into + "/OTHER.SCD"},
    };
    for (const Case& c : cases) {
        boxes.clear();
        setPatch(2);
        // Save writes to the current file and asks for no name, so only the Save As case prepares
        // an answer for the file dialog.
        if (!c.path.empty()) {
            chooseFileOnce(c.path);
        }
        command(c.command);
        std::vector<std::string> texts = boxTexts();
        EXPECT_FALSE(texts.empty()) << c.what;
        // Only the last message has to be the save error; others may come before it. The check for
        // an empty list is needed because the expectation above does not stop the test.
        EXPECT_EQ(texts.empty() ? "" : texts.back(), kCannotSave) << c.what;
        EXPECT_EQ(readBytes(into + "/PATCH.SCD"), oldScd) << c.what;
        EXPECT_EQ(readBytes(into + "/PATCH.SYX"), oldSyx) << c.what;
        // A Save As that failed must not take over the new name, or the next Save would go to
        // OTHER.SCD.
        EXPECT_EQ(frame::patchState().szCurPatchFile, into + "/PATCH.SCD") << c.what;
        EXPECT_TRUE(frame::patchState().patchDirty) << c.what;
        EXPECT_EQ(namesIn(into), (std::set<std::string>{"PATCH.SCD", "PATCH.SYX"})) << c.what;
    }
}

TEST_F(SaveFaultsTest, ASaveThroughASymbolicLinkKeepsTheLinkAndWritesWhereItPoints) {
    fs::create_directories(folder.file("real"));
    fs::create_directories(folder.file("links"));
    setPatch(1);
    saveAs(folder.file("real/PATCH.SCD"));
    // A relative target is resolved from the folder that holds the link, so this one leads from
    // links to its neighbour real.
    fs::create_symlink("../real/PATCH.SCD", folder.file("links/PATCH.SCD"));
    fs::create_symlink("../real/PATCH.SYX", folder.file("links/PATCH.SYX"));

    open(folder.file("links/PATCH.SCD"));
    boxes.clear();
    setPatch(2);
    command(1227);
    EXPECT_EQ(boxTexts(), std::vector<std::string>{});
    for (const char* name : {"PATCH.SCD", "PATCH.SYX"}) {
        const fs::path link = folder.file(std::string("links/") + name);
        // symlink_status looks at the link itself, where status would follow it. A rename straight
        // onto the link's path would have put an ordinary file in its place, and this would fail.
        EXPECT_TRUE(fs::is_symlink(fs::symlink_status(link))) << name;
        EXPECT_EQ(fs::read_symlink(link), fs::path("../real") / name) << name;
    }
    EXPECT_EQ(readBytes(folder.file("real/PATCH.SCD")), patchBytes());
    EXPECT_EQ(readBytes(folder.file("real/PATCH.SYX")), midiexBytes());
    EXPECT_EQ(namesIn(folder.file("real")), (std::set<std::string>{"PATCH.SCD", "PATCH.SYX"}));
    EXPECT_EQ(namesIn(folder.file("links")), (std::set<std::string>{"PATCH.SCD", "PATCH.SYX"}));
}

} // namespace
