/*
 * Checks on a real file system that a file is replaced in one piece or not at all, and that
 * reading takes regular files up to a given limit. Each test works in a directory of its own, and
 * counting that directory's entries shows whether a replacement left something behind.
 */
#include "files/whole_file.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

class WholeFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::path(::testing::TempDir()) /
              ::testing::UnitTest::GetInstance()->current_test_info()->name();
        // Clears what an earlier run may have left under the same test name, since the tests count
        // entries.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }

    int entriesInDir() {
        // Counts files and folders directly in the directory, without going into the folders.
        return static_cast<int>(
            std::distance(fs::directory_iterator(dir), fs::directory_iterator()));
    }

    fs::path dir;
};

TEST_F(WholeFileTest, ReplacesContentsAndKeepsTheMode) {
    const fs::path path = dir / "a.SCD";
    ASSERT_TRUE(files::replaceFile(path, Bytes{1, 2, 3}));
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    ASSERT_TRUE(files::replaceFile(path, Bytes{4, 5}));
    // The limit is exactly the new size, so a third byte left from the old contents would make the
    // read fail as too long.
    EXPECT_EQ(files::readWholeFile(path, 2).bytes, (Bytes{4, 5}));
    EXPECT_EQ(fs::status(path).permissions(),
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_EQ(entriesInDir(), 1) << "no temporary file is left behind";
}

TEST_F(WholeFileTest, FailedReplaceLeavesNothingBehind) {
    EXPECT_FALSE(files::replaceFile(dir / "missing" / "a.SCD", Bytes{1}));
    fs::create_directory(dir / "folder.SCD");
    EXPECT_FALSE(files::replaceFile(dir / "folder.SCD", Bytes{1}));
    EXPECT_TRUE(fs::is_directory(dir / "folder.SCD"));
    // The one entry is the folder itself; the attempt to replace it added nothing.
    EXPECT_EQ(entriesInDir(), 1);
}

TEST_F(WholeFileTest, OnlyRegularFilesUpToTheLimitAreRead) {
    ASSERT_TRUE(files::replaceFile(dir / "ten", Bytes(10, 7)));
    ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    fs::create_directory(dir / "folder");
    struct Case {
        fs::path path;
        std::size_t limit;
        files::ReadFault fault;
        std::size_t size;
    };
    // The limit is inclusive: ten bytes pass at 10 and are refused at 9, with no bytes handed
    // back. /dev/zero never ends, so it has to be refused for its kind, not its length.
    const Case cases[] = {
        {dir / "ten", 10, files::ReadFault::None, 10},
        {dir / "ten", 9, files::ReadFault::TooLong, 0},
        {dir / "none.SCD", 10, files::ReadFault::CannotOpen, 0},
        {dir / "pipe", 10, files::ReadFault::NotAFile, 0}, // no writer: must not block
        {dir / "folder", 10, files::ReadFault::NotAFile, 0},
        {"/dev/zero", 10, files::ReadFault::NotAFile, 0},
    };
    for (const Case& c : cases) {
        const files::WholeFile file = files::readWholeFile(c.path, c.limit);
        EXPECT_EQ(file.fault, c.fault) << c.path << " limit " << c.limit;
        EXPECT_EQ(file.bytes.size(), c.size) << c.path << " limit " << c.limit;
    }
}

TEST_F(WholeFileTest, LargeFileReadsWhole) {
    Bytes bytes(10000);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // The cast keeps the low 8 bits, so 37 * 7 = 259 is stored as 3. As 7 is odd, the pattern
        // repeats after 256 bytes and not sooner.
        bytes[i] = static_cast<std::uint8_t>(i * 7);
    }
    ASSERT_TRUE(files::replaceFile(dir / "big", bytes));
    EXPECT_EQ(files::readWholeFile(dir / "big", bytes.size()).bytes, bytes);
}

} // namespace
