// Profile writes from programs running at once: every key that any of them writes stays.
#include "platform/profile.h"
#include "started_together.h"
#include "temp_folder.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

// Whether two writers collide depends on timing, so the test is repeated with a new folder each
// round.
constexpr int kRounds = 10;
constexpr int kKeysEach = 200;
const char* const kPrefixes[] = {"First", "Second"};

// Key number n should hold the value n, so First7 holds 7. An absent key reads as the empty
// default and counts as missing, and so does a wrong value; the total can reach 2 * 200 = 400.
int missingKeys(const std::string& file) {
    int missing = 0;
    for (const char* prefix : kPrefixes) {
        for (int key = 1; key <= kKeysEach; ++key) {
            char value[16];
            const std::string name = prefix + std::to_string(key);
            GetPrivateProfileString("Keys", name.c_str(), "", value, sizeof value, file.c_str());
            missing += std::to_string(key) == value ? 0 : 1;
        }
    }
    return missing;
}

TEST(ProfileBetweenProcesses, TwoWritersStartedTogetherKeepEachOthersKeys) {
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        TempFolder folder;
        const std::string file = folder.file("KZQMIDI.INI");
        StartedTogether writers;
        for (const char* prefix : kPrefixes)
            ASSERT_TRUE(
                writers.add({PROFILE_WRITER_PATH, file, prefix, std::to_string(kKeysEach)}));
        // Called only after both writers have been added, so that their writes can overlap.
        writers.release();
        // Nonzero results are reported separately, so a writer that failed is not mistaken for
        // lost keys.
        EXPECT_EQ(writers.waitForAll(), (std::vector<int>{0, 0}));
        EXPECT_EQ(missingKeys(file), 0);
    }
}

} // namespace
