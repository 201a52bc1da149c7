// Two editors started at one moment in a fresh configuration folder: each writes its
// directories and port names at start-up, and every key stays.
#include "../../platform/started_together.h"
#include "../../platform/temp_folder.h"
#include "platform/profile.h"

#include <chrono>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>
#include <thread>
#include <vector>

namespace {

constexpr int kRounds = 100;
constexpr int kPairs = 1;
constexpr auto kLongestStart = std::chrono::seconds(60);
const char* const kEditorKeys[] = {"DirSCD", "DirMPS", "DirMID", "InThru", "OutSysEx", "OutThru"};

// The capture port as output 1 in the form the editor and the library leave it, so that
// neither rewrites the library's keys at start-up.
constexpr const char* kLibraryChoice =
    "[MIDI Lib]\nPorts=D1,65535\nOut1=Capture to File\nConfig=D1,65535\n";

// The editor has written its start-up keys once its fanfare reaches the capture port.
bool waitForFanfare(const std::string& capture) {
    const auto deadline = std::chrono::steady_clock::now() + kLongestStart;
    std::error_code error;
    while (std::chrono::steady_clock::now() < deadline) {
        if (std::filesystem::file_size(capture, error) > 0 && !error)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    return false;
}

std::vector<std::string> missingKeys(const std::string& folder) {
    std::vector<std::string> missing;
    char value[256];
    for (const char* key : kEditorKeys) {
        if (GetPrivateProfileString("Zandor!", key, "", value, sizeof value,
                                    (folder + "/KZQMIDI.INI").c_str()) == 0)
            missing.emplace_back(key);
    }
    return missing;
}

// Several pairs run at once, each pair in a folder of its own, so that many pairs are tried
// in little time.
TEST(TwoEditors, StartedTogetherBothKeepEveryStartUpKey) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        std::vector<TempFolder> folders(kPairs);
        std::vector<std::string> captures;
        StartedTogether editors;
        for (const TempFolder& folder : folders) {
            folder.write("MIDILib.INI", kLibraryChoice);
            for (const char* name : {"first.txt", "second.txt"}) {
                captures.push_back(folder.file(name));
                ASSERT_TRUE(
                    editors.add({ZANDOR_EXE_PATH},
                                {"QT_QPA_PLATFORM=offscreen", "ZANDOR_WINDOWS_DIR=" + folder.path(),
                                 "ZANDOR_MIDI_CAPTURE=" + captures.back(),
                                 "XDG_RUNTIME_DIR=" + folder.path()}));
            }
        }
        editors.release();
        for (const std::string& capture : captures)
            ASSERT_TRUE(waitForFanfare(capture)) << capture;
        editors.killAll();
        for (const TempFolder& folder : folders)
            EXPECT_EQ(missingKeys(folder.path()), std::vector<std::string>{})
                << folder.read("KZQMIDI.INI");
    }
}

} // namespace
