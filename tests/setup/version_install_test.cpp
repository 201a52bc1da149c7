/*
 * Drives VerFindFile and VerInstallFile against two temporary directories, one standing for the
 * distribution disk and one for the install target. Most tests put a source on the disk and then
 * install it: the search for an existing copy supplies the two directories that the installation
 * takes. The outcome is judged by the returned flags, the bytes of the installed file and the
 * names left in the target, which shows up a forgotten temporary file. File contents are seeded
 * random bytes, mostly with a version record set inside, so that old and new content can be told
 * apart.
 */
#include "setup/version_install.h"
#include "setup/version_record.h"
#include "test_files.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using setup::FileVersion;
using setup_test::Bytes;

// The record goes in at offset 300 of 700 random bytes, so it has to be searched for and is not
// met at the start of the file. Without a version the random bytes stay as they are. Tests give
// the installed and the incoming file different seeds to see which of them is in place.
Bytes versioned(std::optional<FileVersion> version, unsigned seed) {
    Bytes bytes = setup_test::randomBytes(700, seed);
    if (version) {
        const Bytes record = setup_test::versionRecord(*version);
        bytes.insert(bytes.begin() + 300, record.begin(), record.end());
    }
    return bytes;
}

using setup_test::names;

class VersionInstall : public ::testing::Test {
protected:
    setup_test::TempDir disk;
    setup_test::TempDir target;
    std::string tmpFile;

    void putOnDisk(const std::string& sourceName, const Bytes& bytes) {
        setup_test::putOnDisk(disk.path(), sourceName, bytes);
    }

    // The search runs first because its curDir and destDir are inputs of the installation. The
    // source name is fixed, so a test must put its source on the disk as CTL3D.DL_ whatever name
    // it installs under. A failed search is recorded but does not stop the test.
    std::uint32_t install(const std::string& installedName, unsigned flags = 0) {
        std::string curDir;
        std::string destDir;
        EXPECT_EQ(setup::VerFindFile(0, installedName, "", target.path(), curDir, destDir), 0u);
        return setup::VerInstallFile(flags, "CTL3D.DL_", installedName, disk.path(), destDir,
                                     curDir, tmpFile);
    }
};

TEST_F(VersionInstall, ExpandsTheSourceIntoTheTargetDirectoryWithNothingLeftOver) {
    const Bytes library = versioned(FileVersion{{1, 0, 0, 0}}, 1);
    putOnDisk("CTL3D.DL_", library);
    EXPECT_EQ(install("CTL3D.DLL"), 0u);
    EXPECT_EQ(setup_test::readFile(target / "CTL3D.DLL"), library);
    EXPECT_EQ(names(target.path()), std::vector<std::string>{"CTL3D.DLL"});
}

TEST_F(VersionInstall, KeepsANewerInstalledFileUnlessForced) {
    using V = std::optional<FileVersion>;
    struct Case {
        const char* name;
        V installed;
        V incoming;
        unsigned flags;
        std::uint32_t result;
        bool replaced;
    };
    const V v1 = FileVersion{{1, 0, 0, 0}};
    const V v2 = FileVersion{{2, 0, 0, 0}};
    // Version 2 installed against version 1 incoming is the one pairing that is refused, and the
    // force flag overrides it. Equal versions are replaced, and so is the installed file when
    // either side has no record.
    const Case cases[] = {
        {"installed newer", v2, v1, 0, setup::VIF_SRCOLD, false},
        {"installed newer, forced", v2, v1, setup::VIFF_FORCEINSTALL, 0, true},
        {"installed older", v1, v2, 0, 0, true},
        {"same version", v1, v1, 0, 0, true},
        {"installed unversioned", std::nullopt, v1, 0, 0, true},
        {"new file unversioned", v2, std::nullopt, 0, 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The seeds differ so that even "same version" has two different contents; otherwise the
        // check for replacement would pass whichever file was there.
        const Bytes installed = versioned(c.installed, 10);
        const Bytes incoming = versioned(c.incoming, 20);
        // The previous round may have replaced the file, so each round writes its starting state
        // again.
        setup_test::writeFile(target / "CTL3D.DLL", installed);
        putOnDisk("CTL3D.DL_", incoming);
        EXPECT_EQ(install("CTL3D.DLL", c.flags), c.result);
        EXPECT_EQ(setup_test::readFile(target / "CTL3D.DLL"), c.replaced ? incoming : installed);
        EXPECT_EQ(names(target.path()), std::vector<std::string>{"CTL3D.DLL"});
    }
}

TEST_F(VersionInstall, AMissingOrBrokenSourceLeavesTheInstalledFile) {
    const Bytes installed = versioned(FileVersion{{1, 0, 0, 0}}, 2);
    setup_test::writeFile(target / "CTL3D.DLL", installed);
    // Nothing is on the disk yet, so this is the missing source; the truncated one follows.
    EXPECT_EQ(install("CTL3D.DLL"), setup::VIF_CANNOTREADSRC);

    putOnDisk("CTL3D.DL_", versioned(FileVersion{{2, 0, 0, 0}}, 3));
    Bytes compressed = setup_test::readFile(disk / "CTL3D.DL_");
    // Half of the stored file is still there to open, so the failure comes while its contents are
    // being read. The checks below make sure that no partial output replaces the installed file or
    // stays beside it.
    compressed.resize(compressed.size() / 2);
    setup_test::writeFile(disk / "CTL3D.DL_", compressed);
    EXPECT_EQ(install("CTL3D.DLL"), setup::VIF_CANNOTREADSRC);
    EXPECT_EQ(setup_test::readFile(target / "CTL3D.DLL"), installed);
    EXPECT_EQ(names(target.path()), std::vector<std::string>{"CTL3D.DLL"});
}

TEST_F(VersionInstall, AWriteProtectedInstalledFileIsReported) {
    const Bytes installed = versioned(std::nullopt, 4);
    setup_test::writeFile(target / "CTL3D.DLL", installed);
    // The file stays readable for its owner, so the expected answer is write protection and not
    // VIF_CANNOTREADDST. Neither file has a version, which keeps the version check from refusing
    // first.
    fs::permissions(target / "CTL3D.DLL", fs::perms::owner_read | fs::perms::group_read);
    putOnDisk("CTL3D.DL_", versioned(std::nullopt, 5));
    EXPECT_EQ(install("CTL3D.DLL"), setup::VIF_WRITEPROT);
    EXPECT_EQ(setup_test::readFile(target / "CTL3D.DLL"), installed);
}

TEST_F(VersionInstall, AnInstalledFileThatCannotBeReadIsReported) {
    // A directory under the installed name is found by the search but has no file contents to
    // read.
    fs::create_directory(target / "CTL3D.DLL");
    putOnDisk("CTL3D.DL_", versioned(std::nullopt, 6));
    EXPECT_EQ(install("CTL3D.DLL"), setup::VIF_CANNOTREADDST);
}

TEST_F(VersionInstall, AMissingTargetDirectoryCannotTakeTheNewFile) {
    putOnDisk("CTL3D.DL_", versioned(std::nullopt, 7));
    // The search is left out so that a directory that does not exist can be passed as the
    // destination. The empty current directory says that there is no installed file to compare
    // with.
    EXPECT_EQ(setup::VerInstallFile(0, "CTL3D.DL_", "CTL3D.DLL", disk.path(), target / "missing",
                                    "", tmpFile),
              setup::VIF_CANNOTCREATE);
}

TEST_F(VersionInstall, AFailedRenameLeavesTheNamedTemporaryFile) {
    // A file cannot be renamed over a directory, and the entry inside also keeps a plain remove
    // from clearing the way.
    fs::create_directories(target / "CTL3D.DLL/inside");
    const Bytes incoming = versioned(std::nullopt, 8);
    putOnDisk("CTL3D.DL_", incoming);
    // The current directory is passed empty on purpose: with the target named there, the directory
    // would count as an unreadable installed file, as in the VIF_CANNOTREADDST test, and the
    // rename would not be reached.
    EXPECT_EQ(
        setup::VerInstallFile(0, "CTL3D.DL_", "CTL3D.DLL", disk.path(), target.path(), "", tmpFile),
        setup::VIF_TEMPFILE | setup::VIF_CANNOTRENAME);
    // This must stop the test, since with an empty name the path below would be the target
    // directory itself.
    ASSERT_FALSE(tmpFile.empty());
    EXPECT_EQ(setup_test::readFile(target / tmpFile), incoming);
}

TEST_F(VersionInstall, ProgramsAndLibrariesBecomeExecutableOtherFilesDoNot) {
    Bytes elf = versioned(std::nullopt, 9);
    // The literal is in two pieces because a hex escape takes every hex digit that follows, and
    // the E would be read as part of it. The four bytes overwrite the start of the random data, so
    // the file begins like an ELF program.
    std::copy_n("\x7f"
                "ELF",
                4, elf.begin());
    putOnDisk("CTL3D.DL_", elf);
    ASSERT_EQ(install("Zandor.Exe"), 0u);
    putOnDisk("CTL3D.DL_", setup_test::textBytes("A ReadMe that is not a program at all."));
    ASSERT_EQ(install("Zandor.txt"), 0u);
    const auto exec = fs::perms::owner_exec;
    EXPECT_NE(fs::status(target / "Zandor.Exe").permissions() & exec, fs::perms::none);
    EXPECT_EQ(fs::status(target / "Zandor.txt").permissions() & exec, fs::perms::none);
}

TEST_F(VersionInstall, AnInstalledFileInAnotherLetterCaseIsTheSameModule) {
    const Bytes installed = versioned(FileVersion{{1, 0, 0, 0}}, 11);
    setup_test::writeFile(target / "midilib.dll", installed);
    std::string curDir;
    std::string destDir;
    setup::VerFindFile(0, "MIDILib.DLL", "", target.path(), curDir, destDir);
    EXPECT_EQ(curDir, target.path().string());

    putOnDisk("CTL3D.DL_", versioned(FileVersion{{0, 9, 0, 0}}, 12));
    EXPECT_EQ(install("MIDILib.DLL"), setup::VIF_SRCOLD);
    EXPECT_EQ(names(target.path()), std::vector<std::string>{"midilib.dll"});

    const Bytes incoming = versioned(FileVersion{{2, 0, 0, 0}}, 13);
    putOnDisk("CTL3D.DL_", incoming);
    EXPECT_EQ(install("MIDILib.DLL"), 0u);
    // On a case-sensitive file system both spellings could exist side by side, so the old name has
    // to go when the new one arrives.
    EXPECT_EQ(names(target.path()), std::vector<std::string>{"MIDILib.DLL"});
    EXPECT_EQ(setup_test::readFile(target / "MIDILib.DLL"), incoming);
}

TEST_F(VersionInstall, FindFileNamesTheDirectoryForSharedAndPrivateFiles) {
    setup_test::TempDir shared;
    // The old value shows that the search clears curDir when it finds no installed file.
    std::string curDir = "stale";
    std::string destDir;
    setup::VerFindFile(setup::VFFF_ISSHAREDFILE, "KZQMIDI.DLL", shared.path(), target.path(),
                       curDir, destDir);
    EXPECT_EQ(destDir, shared.path().string());
    EXPECT_EQ(curDir, "");
    setup::VerFindFile(0, "KZQMIDI.DLL", shared.path(), target.path(), curDir, destDir);
    EXPECT_EQ(destDir, target.path().string());
}

} // namespace
