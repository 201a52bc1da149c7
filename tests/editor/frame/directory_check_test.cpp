/*
 * Checks how a directory typed by the user is judged, and how a set of three is repaired, on a
 * real folder tree made anew for each test. testDirectory may create the directory and may rewrite
 * its argument, so both its result and the text afterwards are compared. checkDirectories is then
 * tried on a mixed set and on a good one.
 */
#include "frame/base/directory_check.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;

class DirectoryCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        root = fs::path(::testing::TempDir()) /
               ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run left behind; an old music/new would turn the expected Created
        // into Exists.
        fs::remove_all(root);
        fs::create_directories(root / "music");
        // The stream is a temporary, so the file is written and closed by the end of this
        // statement.
        std::ofstream(root / "file.txt") << "x";
    }
    std::string path(const char* relative) { return (root / relative).string(); }

    fs::path root;
};

TEST_F(DirectoryCheckTest, FiveOutcomes) {
    struct Case {
        std::string directory;
        frame::DirectoryTest result;
        std::string after;
    };
    // Relative and empty texts are bad in form. A closing slash is dropped, except from the root
    // itself. Only the last level is created: music/new works because music exists, none/new fails
    // because none does not.
    const Case cases[] = {
        {"music", frame::DirectoryTest::BadForm, "music"},
        {"", frame::DirectoryTest::BadForm, ""},
        {path("file.txt"), frame::DirectoryTest::IsFile, path("file.txt")},
        {path("music/"), frame::DirectoryTest::Exists, path("music")},
        {"/", frame::DirectoryTest::Exists, "/"},
        {path("music/new"), frame::DirectoryTest::Created, path("music/new")},
        {path("none/new"), frame::DirectoryTest::CannotCreate, path("none/new")},
    };
    for (const Case& c : cases) {
        // A copy, because the call may change the text and the cases are constant.
        std::string directory = c.directory;
        EXPECT_EQ(frame::testDirectory(directory), c.result) << c.directory;
        EXPECT_EQ(directory, c.after);
    }
    EXPECT_TRUE(fs::is_directory(root / "music" / "new"));
}

TEST_F(DirectoryCheckTest, UnusableDirectoriesBecomeTheProgramDirectory) {
    frame::FileDirectories directories{path("music"), "relative/dir", path("file.txt")};
    // False tells that something was replaced: the relative path and the plain file both become
    // the program directory, while the first entry stays.
    EXPECT_FALSE(frame::checkDirectories(directories, "/opt/zandor"));
    EXPECT_EQ(directories.szDirMID, path("music"));
    EXPECT_EQ(directories.szDirSCD, "/opt/zandor");
    EXPECT_EQ(directories.szDirMPS, "/opt/zandor");

    // "made" does not exist yet, but it can be created, so the whole set still counts as good.
    frame::FileDirectories good{path("music"), path("music/"), path("made")};
    EXPECT_TRUE(frame::checkDirectories(good, "/opt/zandor"));
    EXPECT_EQ(good.szDirSCD, path("music"));
}

} // namespace
