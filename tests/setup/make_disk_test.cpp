/*
 * Builds an installation disk with the real disk script from a made-up build folder, then installs
 * from that disk and compares each file with what went in. The built map is the reference
 * throughout: makeFakeBuild fills it and writes it out, and the checks read from it. Further cases
 * give the script a build it must refuse and make sure that no disk folder is left.
 */
#include "setup/install_files.h"
#include "test_files.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace {

namespace fs = std::filesystem;
using setup_test::Bytes;

using setup_test::names;

class MakeDisk : public ::testing::Test {
protected:
    setup_test::TempDir build;
    setup_test::TempDir disk;
    setup_test::TempDir home;
    std::map<std::string, Bytes> built;

    // A build folder of small stand-ins for the deliverables and the two documents.
    void makeFakeBuild() {
        Bytes program = setup_test::randomBytes(9000, 1);
        // Gives the random bytes the start of an ELF program. The literal is split because E is a
        // hexadecimal digit and would otherwise be read as part of the \x7f escape.
        std::copy_n("\x7f"
                    "ELF",
                    4, program.begin());
        built["Zandor.Exe"] = program;
        Bytes tools = setup_test::randomBytes(7000, 6);
        std::copy_n("\x7f"
                    "ELF",
                    4, tools.begin());
        built["zandor-gs"] = tools;
        built["KZQMIDI.DLL"] = setup_test::randomBytes(16, 2);
        built["MIDILib.DLL"] = setup_test::randomBytes(70000, 3);
        // Zeros compress very well and the random bytes of the others hardly at all, so both
        // extremes go through the script and back.
        built["CTL3D.DLL"] = Bytes(20000, 0);
        built["Zandor.txt"] = setup_test::textBytes(std::string(40, ' ') + "Zandor! ReadMe\n");
        built["Order.txt"] = setup_test::textBytes("Order Form\nName:\nAddress:\n");
        built["SETUP.EXE"] = setup_test::randomBytes(5000, 4);
        built["ZanMeter.DLL"] = setup_test::randomBytes(3000, 5);
        for (const auto& [name, bytes] : built) {
            setup_test::writeFile(build.path() / name, bytes);
        }
        // Only SETUP.EXE is made executable here, which lets the test check that the script
        // carries the permission over to the disk.
        fs::permissions(build.path() / "SETUP.EXE", fs::perms::owner_exec, fs::perm_options::add);
    }

    // Returns the script's exit status, zero for success. The folder A does not exist beforehand;
    // the script has to make it.
    int makeDisk() { return setup_test::runCommand({"bash", MAKE_DISK, build.path(), disk / "A"}); }
};

TEST_F(MakeDisk, TheDiskInstallsEveryFileByteForByte) {
    makeFakeBuild();
    ASSERT_EQ(makeDisk(), 0);
    const fs::path a = disk.path() / "A";
    EXPECT_EQ(names(a), (std::vector<std::string>{"CTL3D.DL_", "KZQMIDI.DL_", "MIDILib.DL_",
                                                  "Order.tx_", "SETUP.EXE", "ZanMeter.DLL",
                                                  "Zandor.Ex_", "Zandor.tx_", "zandor-gs_"}));
    for (const auto name : setup::uncompressedDiskFiles) {
        EXPECT_EQ(setup_test::readFile(a / name), built[std::string(name)]) << name;
    }
    EXPECT_NE(fs::status(a / "SETUP.EXE").permissions() & fs::perms::owner_exec, fs::perms::none);

    const std::string installDir = home / "ZANDOR";
    const std::string systemDir = home / ".local/share/zandor";
    // Only the program folder is made in advance. The system directory lies several levels below
    // the empty home folder, so the installation must create the whole chain.
    fs::create_directory(installDir);
    setup_test::RecordingDialogs dialogs;
    EXPECT_TRUE(setup::installAllFiles(dialogs, a, installDir, systemDir));
    EXPECT_TRUE(dialogs.messages.empty());
    EXPECT_EQ(dialogs.meterPositions, (std::vector<int>{1, 2, 3, 4, 5, 6, 7}));
    for (const auto& file : setup::programFiles) {
        EXPECT_EQ(setup_test::readFile(fs::path(installDir) / file.installedName),
                  built[std::string(file.installedName)])
            << file.installedName;
    }
    for (const auto& file : setup::libraryFiles) {
        EXPECT_EQ(setup_test::readFile(fs::path(systemDir) / file.installedName),
                  built[std::string(file.installedName)])
            << file.installedName;
    }
    // The build step did not add this permission to Zandor.Exe, so it has to come from making the
    // disk or from installing.
    EXPECT_NE(fs::status(fs::path(installDir) / "Zandor.Exe").permissions() & fs::perms::owner_exec,
              fs::perms::none);
}

TEST_F(MakeDisk, RefusesAFileThatMscompressWouldSpoilOrAMissingOne) {
    makeFakeBuild();
    // Four bytes replace the 20000 zeros, and the script must refuse the whole disk because of
    // this one file.
    setup_test::writeFile(build.path() / "CTL3D.DLL", setup_test::textBytes("tiny"));
    EXPECT_NE(makeDisk(), 0);
    EXPECT_FALSE(fs::exists(disk / "A"));

    // Writing the build again restores a good CTL3D.DLL, so the second refusal can come only from
    // the file removed next.
    makeFakeBuild();
    fs::remove(build.path() / "ZanMeter.DLL");
    EXPECT_NE(makeDisk(), 0);
    EXPECT_FALSE(fs::exists(disk / "A"));
}

} // namespace
