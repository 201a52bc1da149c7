// Zandor.Exe run alone in a folder, its imported libraries in the system directory as the
// installer puts them: a missing library gives only the fatal text.
#include "../../platform/temp_folder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

// The libraries are taken from the directory that holds the built program.
const std::filesystem::path kBuildDir = std::filesystem::path(ZANDOR_EXE_PATH).parent_path();

// status is the raw wait status from pclose, to be read with WIFEXITED and WEXITSTATUS, or -1 when
// the shell could not be started.
struct ProgramRun {
    int status;
    std::string errors;
};

ProgramRun runAlone(TempFolder& folder) {
    // The order of the redirections counts: stderr goes to the pipe first, then stdout alone is
    // dropped, so errors holds nothing but stderr.
    const std::string command =
        "cd " + folder.path() +
        " && env QT_QPA_PLATFORM=offscreen ZANDOR_SYSTEM_DIR=" + folder.file("system") +
        " ZANDOR_WINDOWS_DIR=" + folder.file("windows") +
        " XDG_RUNTIME_DIR=" + folder.file("runtime") + " ./Zandor.Exe 2>&1 >/dev/null";
    FILE* output = ::popen(command.c_str(), "r");
    EXPECT_NE(output, nullptr);
    ProgramRun run{-1, {}};
    if (output == nullptr) {
        return run;
    }
    std::array<char, 256> chunk{};
    // fgets hands over at most 255 characters at a time; reading to the end before pclose lets the
    // program finish writing.
    while (std::fgets(chunk.data(), chunk.size(), output) != nullptr) {
        run.errors += chunk.data();
    }
    run.status = ::pclose(output);
    return run;
}

class MissingLibrary : public ::testing::Test {
protected:
    void SetUp() override {
        std::filesystem::create_directory(folder.file("system"));
        std::filesystem::create_directory(folder.file("windows"));
        std::filesystem::create_directory(folder.file("runtime"));
        // Qt complains on stderr about a runtime directory that others can access, which would
        // spoil the exact comparison of the error text.
        std::filesystem::permissions(folder.file("runtime"), std::filesystem::perms::owner_all);
        std::filesystem::copy_file(ZANDOR_EXE_PATH, folder.file("Zandor.Exe"));
    }
    void installInSystemDirectory(const char* library) {
        std::filesystem::copy_file(kBuildDir / library,
                                   std::filesystem::path(folder.file("system")) / library);
    }

    TempFolder folder;
};

// With both libraries installed the message names a third one, KZQMIDI.DLL. That shows the first
// two were found through the system directory, as neither lies beside the program.
TEST_F(MissingLibrary, ImportedLibrariesAreFoundInTheSystemDirectory) {
    installInSystemDirectory("MIDILib.DLL");
    installInSystemDirectory("CTL3D.DLL");
    const ProgramRun run = runAlone(folder);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(run.errors, "Fatal error -- cannot load KZQMIDI.DLL -- terminating\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("windows"))) << "no configuration written";
}

// CTL3D.DLL is present so that MIDILib.DLL is the first library the program can miss.
TEST_F(MissingLibrary, WithoutTheMidiLibraryNothingStarts) {
    installInSystemDirectory("CTL3D.DLL");
    const ProgramRun run = runAlone(folder);
    ASSERT_TRUE(WIFEXITED(run.status));
    EXPECT_EQ(WEXITSTATUS(run.status), 1);
    EXPECT_EQ(run.errors, "Fatal error -- cannot load MIDILib.DLL -- terminating\n");
}

} // namespace
