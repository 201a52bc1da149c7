/*
 * Tests how the result bits of a version-checked file copy become a verdict, and how whole sets of
 * files are installed on top of that. The first group passes made-up bits straight to
 * judgeInstallResult and looks at the verdict, the messages and the force flag. The second fills a
 * temporary disk folder, installs from it into a temporary target and compares the bytes. Both use
 * RecordingDialogs in place of a user: it gives the answers a test sets and keeps the messages,
 * descriptions and meter positions for checking.
 */
#include "setup/install_files.h"
#include "setup/version_install.h"
#include "setup/version_record.h"
#include "test_files.h"

#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using setup::Answer;
using setup::Verdict;
using setup_test::Bytes;
using setup_test::RecordingDialogs;

// Chosen by its place in the table, so reordering libraryFiles would break the tests that expect
// the name CTL3D.DLL in messages.
const setup::InstallFile& ctl3d = setup::libraryFiles[2];

TEST(JudgeInstallResult, EachFailureAsksRetryOrCancelWithItsMessage) {
    // Pairs each failure bit with the number of the message it must bring up. Each bit is passed
    // alone here; combinations are covered by the precedence test.
    const std::pair<std::uint32_t, int> failures[] = {
        {setup::VIF_WRITEPROT, 1014},        {setup::VIF_CANNOTREADDST, 1021},
        {setup::VIF_OUTOFMEMORY, 1012},      {setup::VIF_FILEINUSE, 1015},
        {setup::VIF_SHARINGVIOLATION, 1017}, {setup::VIF_ACCESSVIOLATION, 1016},
        {setup::VIF_OUTOFSPACE, 1011},       {setup::VIF_CANNOTRENAME, 1020},
        {setup::VIF_CANNOTDELETE, 1019},     {setup::VIF_CANNOTCREATE, 1018},
        {setup::VIF_CANNOTREADSRC, 1013},
    };
    for (const auto& [bit, message] : failures) {
        // Both answers are tried for each bit, because the verdict has to follow the user's choice
        // and not the kind of failure.
        for (const Answer answer : {Answer::Retry, Answer::Cancel}) {
            RecordingDialogs dialogs;
            dialogs.answer = [answer](const setup_test::ShownMessage&) { return answer; };
            unsigned flags = 0;
            const Verdict verdict = setup::judgeInstallResult(bit, ctl3d, "/x", "", flags, dialogs);
            EXPECT_EQ(verdict, answer == Answer::Retry ? Verdict::Retry : Verdict::Cancel);
            ASSERT_EQ(dialogs.messages.size(), 1u);
            EXPECT_EQ(dialogs.messages[0].number, message);
            EXPECT_EQ(dialogs.messages[0].arguments, std::vector<std::string>{"CTL3D.DLL"});
            EXPECT_EQ(dialogs.messages[0].style.buttons, setup::MessageButtons::RetryCancel);
            EXPECT_EQ(dialogs.messages[0].style.icon, setup::MessageIcon::Question);
        }
    }
}

TEST(JudgeInstallResult, PrecedenceVersionDifferencesAndTheRest) {
    // One combination of bits with what must come of it. The forced field tells whether the call
    // is expected to set VIFF_FORCEINSTALL in the caller's flags.
    struct Case {
        const char* name;
        std::uint32_t result;
        Verdict verdict;
        int message; // 0: none
        bool forced;
    };
    // When several bits are set, just one decides. An older source ends the file as done even
    // beside a write-protect failure, and a failure is reported before a mere difference in
    // language. A difference alone asks nothing: it sets the force flag and returns Retry, so that
    // the next attempt can replace the file.
    const Case cases[] = {
        {"older source wins over failures", setup::VIF_SRCOLD | setup::VIF_WRITEPROT, Verdict::Done,
         0, false},
        {"write protection first", setup::VIF_CANNOTREADSRC | setup::VIF_WRITEPROT, Verdict::Retry,
         1014, false},
        {"space before create", setup::VIF_CANNOTCREATE | setup::VIF_OUTOFSPACE, Verdict::Retry,
         1011, false},
        {"mismatch forces", setup::VIF_MISMATCH, Verdict::Retry, 0, true},
        {"other type forces", setup::VIF_DIFFTYPE, Verdict::Retry, 0, true},
        {"failure before difference", setup::VIF_DIFFLANG | setup::VIF_CANNOTREADSRC,
         Verdict::Retry, 1013, false},
        {"old copy left elsewhere", setup::VIF_CANNOTDELETECUR, Verdict::Done, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingDialogs dialogs;
        // The user would say Retry to any question, so a verdict of Done shows that the result was
        // settled without asking.
        dialogs.answer = [](const setup_test::ShownMessage&) { return Answer::Retry; };
        unsigned flags = 0;
        EXPECT_EQ(setup::judgeInstallResult(c.result, ctl3d, "/x", "", flags, dialogs), c.verdict);
        // Zero stands for no message at all, which keeps the index away from an empty list.
        EXPECT_EQ(dialogs.messages.empty() ? 0 : dialogs.messages[0].number, c.message);
        EXPECT_EQ((flags & setup::VIFF_FORCEINSTALL) != 0, c.forced);
    }
}

TEST(JudgeInstallResult, DeletesTheTemporaryFileBeforeAsking) {
    // The first result is settled silently and the second brings up a question, yet the temporary
    // file must be gone after both.
    for (const std::uint32_t result :
         {setup::VIF_TEMPFILE | setup::VIF_SRCOLD, setup::VIF_TEMPFILE | setup::VIF_CANNOTRENAME}) {
        setup_test::TempDir dir;
        setup_test::writeFile(dir / "VER0000.TMP", setup_test::textBytes("partial"));
        RecordingDialogs dialogs;
        bool goneWhenAsked = false;
        dialogs.answer = [&](const setup_test::ShownMessage&) {
            // Looks at the folder at the moment of the question, since a check after the call
            // could not tell whether the file was deleted before or after it.
            goneWhenAsked = !fs::exists(dir / "VER0000.TMP");
            return Answer::Cancel;
        };
        unsigned flags = 0;
        setup::judgeInstallResult(result, ctl3d, dir.path().string() + "/", "VER0000.TMP", flags,
                                  dialogs);
        EXPECT_FALSE(fs::exists(dir / "VER0000.TMP"));
        EXPECT_EQ(dialogs.debugTexts,
                  std::vector<std::string>{"TempFile=" + (dir / "VER0000.TMP")});
        // For the silent result the callback never runs, so the flag stays false and the message
        // list is empty. For the other one both sides are true.
        EXPECT_EQ(goneWhenAsked, !dialogs.messages.empty());
    }
}

// Gives each test its own disk and target folders. The contents map remembers, under the installed
// name, the bytes that putAllOnDisk prepared, and installed() compares the target with them.
class InstallFileSet : public ::testing::Test {
protected:
    setup_test::TempDir disk;
    setup_test::TempDir target;
    RecordingDialogs dialogs;
    std::map<std::string, Bytes> contents;

    void putAllOnDisk(std::span<const setup::InstallFile> table, unsigned seed) {
        for (const auto& file : table) {
            // The seed sets both length and content and grows by one per file, so no two files of
            // a set are alike and a mix-up of names would be noticed. Seed 10, for example, gives
            // 2010 random bytes before the record.
            Bytes bytes = setup_test::randomBytes(2000 + seed, seed);
            const Bytes record = setup_test::versionRecord({{1, 0, 0, 0}});
            bytes.insert(bytes.end(), record.begin(), record.end());
            contents[std::string(file.installedName)] = bytes;
            setup_test::putOnDisk(disk.path(), std::string(file.sourceName), bytes);
            ++seed;
        }
    }
    bool installed(std::string_view name) {
        const fs::path path = target.path() / name;
        return fs::exists(path) && setup_test::readFile(path) == contents[std::string(name)];
    }
    // Collects temporary files still in the target; a finished or cancelled installation should
    // leave none.
    std::vector<std::string> leftovers() {
        std::vector<std::string> found;
        for (const auto& entry : fs::directory_iterator(target.path())) {
            if (entry.path().extension() == ".TMP") {
                found.push_back(entry.path().filename().string());
            }
        }
        return found;
    }
};

TEST_F(InstallFileSet, InstallsEveryFileAndMovesTheMeter) {
    putAllOnDisk(setup::programFiles, 1);
    // The last argument is the meter position before the first file, so 0 gives 1 to 4 for these
    // four files.
    EXPECT_TRUE(setup::installFileSet(dialogs, setup::programFiles, target.path(), disk.path(), 0));
    for (const auto& file : setup::programFiles) {
        EXPECT_TRUE(installed(file.installedName)) << file.installedName;
    }
    EXPECT_EQ(dialogs.meterPositions, (std::vector<int>{1, 2, 3, 4}));
    EXPECT_EQ(
        dialogs.descriptions,
        (std::vector<std::string>{"ZANDOR.EXE (Zandor! Program)", "ZANDOR.TXT (Zandor! ReadMe)",
                                  "ORDER.TXT (Order Form)", "ZANDOR-GS (Command-Line Tools)"}));
    EXPECT_TRUE(dialogs.messages.empty());
}

TEST_F(InstallFileSet, ANewerInstalledCtl3dStaysAndTheInstallationGoesOn) {
    putAllOnDisk(setup::libraryFiles, 10);
    Bytes newer = setup_test::randomBytes(3000, 99);
    const Bytes record = setup_test::versionRecord({{3, 0, 0, 0}});
    newer.insert(newer.begin(), record.begin(), record.end());
    setup_test::writeFile(target / "CTL3D.DLL", newer);

    EXPECT_TRUE(setup::installFileSet(dialogs, setup::libraryFiles, target.path(), disk.path(), 3));
    EXPECT_EQ(setup_test::readFile(target / "CTL3D.DLL"), newer);
    EXPECT_TRUE(installed("KZQMIDI.DLL"));
    EXPECT_TRUE(installed("MIDILib.DLL"));
    // The meter moves on for the file that was kept as well: starting from 3, three files give 4,
    // 5 and 6.
    EXPECT_EQ(dialogs.meterPositions, (std::vector<int>{4, 5, 6}));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_TRUE(leftovers().empty());
}

TEST_F(InstallFileSet, RetryTriesTheSameFileAgain) {
    putAllOnDisk(setup::libraryFiles, 20);
    // Moves the source out of reach, so that the first attempt fails with the message for an
    // unreadable source.
    fs::rename(disk / "MIDILib.DL_", disk / "elsewhere");
    dialogs.answer = [&](const setup_test::ShownMessage&) {
        // The file is put back before Retry is returned, so the second attempt succeeds. The
        // callback works only once: another question would find nothing to rename and throw.
        fs::rename(disk / "elsewhere", disk / "MIDILib.DL_");
        return Answer::Retry;
    };
    EXPECT_TRUE(setup::installFileSet(dialogs, setup::libraryFiles, target.path(), disk.path(), 3));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].number, 1013);
    EXPECT_EQ(dialogs.messages[0].arguments, std::vector<std::string>{"MIDILib.DLL"});
    for (const auto& file : setup::libraryFiles) {
        EXPECT_TRUE(installed(file.installedName)) << file.installedName;
    }
}

TEST_F(InstallFileSet, CancelAtAFailureStopsBeforeTheRest) {
    putAllOnDisk(setup::libraryFiles, 30);
    // The missing file is the second in the table. The first is therefore already installed, the
    // third is never tried, and the meter stops at 4.
    fs::remove(disk / "MIDILib.DL_");
    EXPECT_FALSE(
        setup::installFileSet(dialogs, setup::libraryFiles, target.path(), disk.path(), 3));
    EXPECT_TRUE(installed("KZQMIDI.DLL"));
    EXPECT_FALSE(fs::exists(target / "CTL3D.DLL"));
    EXPECT_EQ(dialogs.meterPositions, std::vector<int>{4});
}

TEST_F(InstallFileSet, AConfirmedCancelStopsBeforeTheNextFileWithNothingHalfInstalled) {
    putAllOnDisk(setup::programFiles, 40);
    // The request to cancel appears once the first meter position has been recorded, so the first
    // file is complete and the second must not be started.
    dialogs.cancel = [&] { return !dialogs.meterPositions.empty(); };
    EXPECT_FALSE(
        setup::installFileSet(dialogs, setup::programFiles, target.path(), disk.path(), 0));
    EXPECT_TRUE(installed("Zandor.Exe"));
    EXPECT_FALSE(fs::exists(target / "Zandor.txt"));
    EXPECT_FALSE(fs::exists(target / "Order.txt"));
    EXPECT_TRUE(leftovers().empty());
    EXPECT_GE(dialogs.pumps, 2);
}

TEST_F(InstallFileSet, ASystemDirectoryThatCannotBeMadeIsReportedAndCancelStopsThere) {
    putAllOnDisk(setup::programFiles, 50);
    putAllOnDisk(setup::libraryFiles, 60);
    // A plain file stands where the path of the system directory needs a folder, so that directory
    // cannot be created. The program files go to the target itself and are not affected.
    setup_test::writeFile(target / "file", setup_test::textBytes("x"));
    EXPECT_FALSE(
        setup::installAllFiles(dialogs, disk.path(), target.path(), target / "file/zandor"));
    EXPECT_TRUE(installed("Zandor.Exe"));
    ASSERT_EQ(dialogs.messages.size(), 1u);
    EXPECT_EQ(dialogs.messages[0].number, 1018);
    EXPECT_EQ(dialogs.messages[0].arguments, std::vector<std::string>{"KZQMIDI.DLL"});
    // All four program files were counted before the first library file failed, and the meter did
    // not move for that one.
    EXPECT_EQ(dialogs.meterPositions, (std::vector<int>{1, 2, 3, 4}));
}

} // namespace
