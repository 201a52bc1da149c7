/*
 * Checks how the installer judges a typed directory, measures free space and picks its default
 * directories. Real temporary folders and a replaceable free-space query supply the conditions,
 * while RecordingDialogs keeps each message so that its number, arguments and text can be compared
 * afterwards. The tests on defaults change environment variables through a fixture that puts the
 * old values back.
 */
#include "setup/install_dir.h"
#include "setup/system_dir.h"
#include "test_files.h"

#include <cstdlib>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using setup_test::RecordingDialogs;

TEST(CheckInstallDir, OutcomesForLinuxPaths) {
    setup_test::TempDir dir;
    setup_test::writeFile(dir / "file", setup_test::textBytes("x"));
    fs::create_directory(dir / "existing");
    struct Case {
        std::string typed;
        bool usable;
        int message; // 0: none
        std::string after;
    };
    // The usable rows show that a trailing slash is dropped, except from the root itself. The
    // refused rows keep the text as typed, and a leading tilde counts as not absolute: it is
    // refused with 1007 just like a bare name.
    const Case cases[] = {
        {dir / "existing", true, 0, dir / "existing"},
        {dir / "existing/", true, 0, dir / "existing"},
        {dir / "new", true, 0, dir / "new"},
        {"/", true, 0, "/"},
        {dir / "missing/new", false, 1008, dir / "missing/new"},
        {dir / "file", false, 1009, dir / "file"},
        {"ZANDOR", false, 1007, "ZANDOR"},
        {"", false, 1007, ""},
        {"~/ZANDOR", false, 1007, "~/ZANDOR"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        RecordingDialogs dialogs;
        // checkInstallDir takes the string by reference and may rewrite it, so each row works on a
        // copy and compares that with after.
        std::string installDir = c.typed;
        EXPECT_EQ(setup::checkInstallDir(installDir, dialogs), c.usable);
        EXPECT_EQ(installDir, c.after);
        if (c.message == 0) {
            EXPECT_TRUE(dialogs.messages.empty());
        } else {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].number, c.message);
            EXPECT_EQ(dialogs.messages[0].arguments, std::vector<std::string>{c.after});
            EXPECT_EQ(dialogs.messages[0].style.icon, setup::MessageIcon::Information);
        }
    }
    // An accepted directory is created by the check itself, but only its last part: the row with a
    // missing parent must leave no trace on disk.
    EXPECT_TRUE(fs::is_directory(dir / "new"));
    EXPECT_FALSE(fs::exists(dir / "missing"));
}

TEST(CheckFreeSpace, BelowFourHundredKilobytesNamesTheDriveAndBothAmounts) {
    // The two values sit on either side of the limit: 399 is refused, 400 is already enough.
    for (const std::uint64_t free : {399u, 400u}) {
        RecordingDialogs dialogs;
        const setup::FreeSpaceQuery query = [free](const std::string& directory) {
            EXPECT_EQ(directory, "/home/user/ZANDOR");
            return std::optional<setup::FreeSpace>({"/home", free});
        };
        EXPECT_EQ(setup::checkFreeSpace("/home/user/ZANDOR", query, dialogs), free >= 400);
        if (free < 400) {
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].number, 1003);
            EXPECT_EQ(dialogs.messages[0].text,
                      "Drive /home contains 399K of free disk space. SETUP requires a minimum of "
                      "400K. Please select another drive.");
        } else {
            EXPECT_TRUE(dialogs.messages.empty());
        }
    }
}

TEST(QueryFreeSpace, AsksTheFileSystemWhereTheDirectoryWillBeCreated) {
    setup_test::TempDir dir;
    // None of the three levels exists, so the query has to climb to the nearest existing folder,
    // which is the temporary one. That is why both calls must name the same drive.
    const auto space = setup::queryFreeSpace(dir / "not/yet/made");
    ASSERT_TRUE(space.has_value());
    EXPECT_GT(space->kilobytes, 0u);
    EXPECT_EQ(space->drive, setup::queryFreeSpace(dir.path())->drive);
    EXPECT_TRUE(dir.path().string().starts_with(space->drive));
    EXPECT_FALSE(setup::queryFreeSpace("relative/dir").has_value());
}

class Environment : public ::testing::Test {
protected:
    void set(const char* name, const char* value) {
        const char* old = std::getenv(name);
        // The old value is copied before setenv or unsetenv can invalidate the pointer from
        // getenv. An empty optional stands for a variable that was not set.
        saved.emplace_back(name, old ? std::optional<std::string>(old) : std::nullopt);
        if (value != nullptr) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~Environment() override {
        // A variable set twice has two entries, so they are undone from the last to the first.
        // With HOME, the later entry brings back /home/ann/ and the earlier one then the value
        // from before the test.
        for (auto it = saved.rbegin(); it != saved.rend(); ++it) {
            if (it->second) {
                ::setenv(it->first.c_str(), it->second->c_str(), 1);
            } else {
                ::unsetenv(it->first.c_str());
            }
        }
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved;
};

// The assertions follow the order of precedence: the installer's own variable wins over
// XDG_DATA_HOME, which wins over the folder below HOME. Trailing slashes must not lead to doubled
// ones, even when HOME is the root.
TEST_F(Environment, DefaultDirectoriesLieInTheUsersHome) {
    set("HOME", "/home/ann/");
    set("XDG_DATA_HOME", nullptr);
    set(setup::systemDirectoryVariable, nullptr);
    EXPECT_EQ(setup::defaultInstallDir(), "/home/ann/ZANDOR");
    EXPECT_EQ(setup::systemDirectory(), "/home/ann/.local/share/zandor");
    set("XDG_DATA_HOME", "/data/ann");
    EXPECT_EQ(setup::systemDirectory(), "/data/ann/zandor");
    set(setup::systemDirectoryVariable, "/opt/zandor-libs/");
    EXPECT_EQ(setup::systemDirectory(), "/opt/zandor-libs");
    set("HOME", "/");
    EXPECT_EQ(setup::defaultInstallDir(), "/ZANDOR");
}

} // namespace
