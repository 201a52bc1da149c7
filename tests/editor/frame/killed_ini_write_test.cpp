// The editor killed in the middle of a settings write: the new file it had made is cleared
// by the next program that writes the settings, as the patch saves clear theirs.
#include "child_program.h"
#include "editor_fixture.h"
#include "platform/profile.h"

#include <filesystem>
#include <set>
#include <string>

namespace {

namespace fs = std::filesystem;

// Names in the folder that a settings write makes before it renames them over the file.
std::set<std::string> newSettingsFiles(const std::string& folder) {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) {
        const std::string name = entry.path().filename().string();
        if (name.starts_with(".KZQMIDI.INI.")) {
            names.insert(name);
        }
    }
    return names;
}

using KilledSettingsWrite = EditorTest;

TEST_F(KilledSettingsWrite, AStartKilledAtTheSettingsRenameLeavesAFileTheNextStartClears) {
    windowsFolder.write("KZQMIDI.INI", "[Zandor!]\n; kept by every write\nMine=1\n");
    windowsFolder.write(".KZQMIDI.INI.bak", "not a write's file\n");
    for (int kill = 0; kill < 2; ++kill) {
        ChildProgram killed({"strace", "-f", "-o", "/dev/null", "-e",
                             "trace=rename,renameat,renameat2", "-e",
                             "inject=rename,renameat,renameat2:signal=SIGKILL", ZANDOR_EXE_PATH},
                            {{"QT_QPA_PLATFORM", "offscreen"},
                             {"ZANDOR_WINDOWS_DIR", windowsFolder.path()},
                             {"XDG_RUNTIME_DIR", windowsFolder.path()}});
        killed.wait();
    }
    ASSERT_GE(newSettingsFiles(windowsFolder.path()).size(), 2u)
        << "a killed start left the new file of its first settings write";

    ASSERT_TRUE(startEditor());
    EXPECT_EQ(newSettingsFiles(windowsFolder.path()), std::set<std::string>{".KZQMIDI.INI.bak"});
    char kept[8] = {};
    GetPrivateProfileString("Zandor!", "Mine", "", kept, sizeof kept, "KZQMIDI.INI");
    EXPECT_STREQ(kept, "1");
}

} // namespace
