// Zandor.Exe without KZQMIDI.DLL beside it or in the system directory: only the fatal text.
#include "../../platform/temp_folder.h"

#include <array>
#include <cstdio>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <sys/wait.h>

namespace {

TEST(MissingResourceLibrary, ProgramEndsWithOnlyTheFatalText) {
    TempFolder folder;
    std::filesystem::create_directory(folder.file("system"));
    std::filesystem::create_directory(folder.file("windows"));
    std::filesystem::create_directory(folder.file("runtime"));
    std::filesystem::permissions(folder.file("runtime"), std::filesystem::perms::owner_all);
    std::filesystem::copy_file(ZANDOR_EXE_PATH, folder.file("Zandor.Exe"));
    const std::string command =
        "cd " + folder.path() +
        " && env QT_QPA_PLATFORM=offscreen ZANDOR_SYSTEM_DIR=" + folder.file("system") +
        " ZANDOR_WINDOWS_DIR=" + folder.file("windows") +
        " XDG_RUNTIME_DIR=" + folder.file("runtime") + " ./Zandor.Exe 2>&1 >/dev/null";
    FILE* output = ::popen(command.c_str(), "r");
    ASSERT_NE(output, nullptr);
    std::string errors;
    std::array<char, 256> chunk{};
    while (std::fgets(chunk.data(), chunk.size(), output) != nullptr) {
        errors += chunk.data();
    }
    const int status = ::pclose(output);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 1);
    EXPECT_EQ(errors, "Fatal error -- cannot load KZQMIDI.DLL -- terminating\n");
    EXPECT_TRUE(std::filesystem::is_empty(folder.file("windows"))) << "no configuration written";
}

} // namespace
