// Open and Multi-Part Load on the real start-up, given what is no patch file: a pipe that
// nobody writes, a folder, /dev/zero, a file of 4 GB. Each is refused at once with a message
// that says so, without reading it whole and with the patch as it was.
#include "../../support/message_texts.h"
#include "editor_fixture.h"
#include "files/patch_file.h"
#include "non_file_paths.h"
#include "platform/dialogs.h"

#include <filesystem>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

enum class Kind { Pipe, Folder, Zero, FourGigabytes };

struct Case {
    const char* what;
    WORD command;
    Kind kind;
    unsigned message;
};

const Case kCases[] = {
    {"Open of a pipe", 1226, Kind::Pipe, 2000},
    {"Open of a folder", 1226, Kind::Folder, 2000},
    {"Open of /dev/zero", 1226, Kind::Zero, 2000},
    {"Open of 4 GB", 1226, Kind::FourGigabytes, 2000},
    {"Multi-Part Load of a pipe", 2234, Kind::Pipe, 1016},
    {"Multi-Part Load of a folder", 2234, Kind::Folder, 1016},
    {"Multi-Part Load of /dev/zero", 2234, Kind::Zero, 1016},
    {"Multi-Part Load of 4 GB", 2234, Kind::FourGigabytes, 2008},
};

// The text of a numbered message as the program shows it: the library's, else its own.
std::string messageText(unsigned number) {
    const std::string text = test_support::messageText(number);
    if (!text.empty()) {
        return text;
    }
    char own[256] = {};
    LoadString(GetModuleHandle(nullptr), number, own, sizeof own);
    return own;
}

// What each kind of file begins with when it is 4 GB long: a good start, so that only its
// length is wrong.
Bytes goodStart(WORD command) {
    if (command == 1226) {
        Bytes file(files::kPatchSignature.begin(), files::kPatchSignature.end());
        file.resize(files::kPatchFileSize, 0);
        return file;
    }
    Bytes file = {'K', 'Z', 'Q', 'M', 'I', 'D', 'I', 0xFE, '0', '0', '2', 1, 0};
    file.resize(file.size() + 122, 0);
    return file;
}

class NonFileOpensTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(startEditor());
        boxes.clear();
    }

    std::string make(Kind kind, WORD command) const {
        for (const char* name : {"pipe.SCD", "folder.SCD", "zero.SCD", "huge.SCD"}) {
            fs::remove(folder.file(name));
        }
        switch (kind) {
        case Kind::Pipe:
            ::mkfifo(folder.file("pipe.SCD").c_str(), 0600);
            return folder.file("pipe.SCD");
        case Kind::Folder:
            fs::create_directory(folder.file("folder.SCD"));
            return folder.file("folder.SCD");
        case Kind::Zero: // a link, as the dialog adds the extension to a name without one
            fs::create_symlink("/dev/zero", folder.file("zero.SCD"));
            return folder.file("zero.SCD");
        case Kind::FourGigabytes:
            makeSparseFile(folder.file("huge.SCD"), goodStart(command), kFourGigabytes);
            return folder.file("huge.SCD");
        }
        return {};
    }

    TempFolder folder;
};

TEST_F(NonFileOpensTest, AreRefusedAtOnceWithAMessage) {
    for (const Case& c : kCases) {
        boxes.clear();
        frame::patchState().patchDirty = false;
        const std::string path = make(c.kind, c.command);
        const Bytes before = files::patchFileBytes(frame::patchState().patchStore);
        const std::string fileBefore = frame::patchState().szCurPatchFile;
        chooseFileOnce(path);
        const long memoryBefore = peakResidentKilobytes();
        PipeWatch watch(path);
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, c.command, 0);
        EXPECT_FALSE(c.kind == Kind::Pipe && watch.finish()) << c.what << ": the open blocked";

        EXPECT_EQ(boxTexts(), std::vector<std::string>{messageText(c.message)}) << c.what;
        EXPECT_LT(peakResidentKilobytes() - memoryBefore, kMostMemoryAnOpenMayTakeKilobytes)
            << c.what;
        EXPECT_EQ(files::patchFileBytes(frame::patchState().patchStore), before) << c.what;
        EXPECT_EQ(frame::patchState().szCurPatchFile, fileBefore) << c.what;
        EXPECT_FALSE(frame::patchState().patchDirty) << c.what;
    }
}

} // namespace
