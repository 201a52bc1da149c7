/*
 * Holds the printed tone and kit lists against the conversions between list position and bank and
 * program. The number at the front of a text is parsed and compared with what positionToTone
 * gives, and toneToPosition must then lead back to the same position. Programs in the texts count
 * from 1, those in the conversions from 0. The last tests cover gaps, fallbacks and positions past
 * the ends.
 */
#include "gs/tone_list.h"

#include <cstdio>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace {

struct Prefix {
    int bank;
    int program; // 1-based, as written
};

// Reads "016-026  Mandolin" as bank 16, program 26. Numbers that cannot be read stay -1 and fail
// the caller's comparison. %2c neither skips blanks nor adds a terminator, hence the explicit
// length of 2 below.
Prefix prefixOf(const char* text) {
    Prefix prefix{-1, -1};
    char after[3] = {};
    std::sscanf(text, "%3d-%3d%2c", &prefix.bank, &prefix.program, after);
    EXPECT_EQ(std::string(after, 2), "  ") << text;
    return prefix;
}

TEST(ToneList, EveryInstrumentPositionMatchesItsTextBothWays) {
    std::set<std::pair<int, int>> seen;
    for (int position = 0; position < gs::kToneCount; ++position) {
        const Prefix prefix = prefixOf(gs::kToneTexts[position]);
        const auto tone = gs::positionToTone(position, false);
        ASSERT_TRUE(tone) << position;
        EXPECT_EQ(tone->bank, prefix.bank) << gs::kToneTexts[position];
        EXPECT_EQ(tone->program, prefix.program - 1) << gs::kToneTexts[position];
        EXPECT_EQ(gs::toneToPosition(tone->bank, tone->program, false), position);
        EXPECT_TRUE(seen.insert({tone->bank, tone->program}).second) << "duplicate " << position;
    }
}

TEST(ToneList, EveryKitPositionMatchesItsTextBothWays) {
    for (int position = 0; position < gs::kKitCount; ++position) {
        const Prefix prefix = prefixOf(gs::kKitTexts[position]);
        const auto kit = gs::positionToTone(position, true);
        ASSERT_TRUE(kit);
        EXPECT_EQ(kit->bank, 0);
        EXPECT_EQ(kit->program, prefix.program - 1);
        // An arbitrary bank goes in, because a kit is found by its program alone.
        EXPECT_EQ(gs::toneToPosition(0x55, kit->program, true), position) << "bank is ignored";
    }
}

TEST(ToneList, KnownTextsStandAsWritten) {
    EXPECT_STREQ(gs::kToneTexts[0], "000-001  Piano 1");
    EXPECT_STREQ(gs::kToneTexts[132], "001-125  Telephone  2");
    EXPECT_STREQ(gs::kToneTexts[129], "001-122  Fl. Key Click ???");
    EXPECT_STREQ(gs::kToneTexts[188], "016-026  Mandolin");
    EXPECT_STREQ(gs::kToneTexts[316], "127-128  Jungle Tune");
    EXPECT_STREQ(gs::kKitTexts[9], "000-128  CM-64/32L Set");
}

TEST(ToneList, GapsInABankAreSkipped) {
    EXPECT_EQ(gs::positionToTone(136, false)->program, 120);
    // Adjacent positions jump from program 120 to 122: bank 2 has no entry for 121, and a gap
    // takes up no position.
    EXPECT_EQ(gs::positionToTone(137, false)->program, 122);
    EXPECT_EQ(gs::positionToTone(137, false)->bank, 2);
}

TEST(ToneList, ProgramsOutsideTheListsFallBack) {
    EXPECT_EQ(gs::toneToPosition(0, 57, true), 0) << "no kit at program 57";
    // Bank 2 lacks program 121, so the answer is the bank 0 tone with the same program, which
    // stands at position 121.
    EXPECT_EQ(gs::toneToPosition(2, 121, false), 121) << "capital tone of 002-122";
    EXPECT_EQ(gs::toneToPosition(8, 0, false), 0);
}

TEST(ToneList, PositionsOutsideTheListsGiveNothing) {
    EXPECT_FALSE(gs::positionToTone(-1, false));
    // Position 316 holds the last tone and position 9 the last kit, so 317 and 10 are the first
    // ones past the ends.
    EXPECT_FALSE(gs::positionToTone(317, false));
    EXPECT_FALSE(gs::positionToTone(10, true));
}

} // namespace
