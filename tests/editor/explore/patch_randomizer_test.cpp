// The randomizer: a thousand presses of a fixed seed give patches the module takes, a nudge
// stays near the old values, and only what was chosen moves.
#include "explore/sounds/patch_randomizer.h"
#include "explore_fixtures.h"

namespace explore::test {
namespace {

// Runs randomizePatch with fixed seeds and judges the patches by faultOf(), by byte comparison and
// by single values. everything() builds the widest choice, while the last test picks one block and
// one group to see that the rest keeps still. The generator is passed in by the caller, so each
// run can be repeated.
constexpr int kPartLevel = 74;
constexpr int kReverbSend = 83;
constexpr int kCutoff = 86;

RandomizeChoice everything(int change) {
    RandomizeChoice choice;
    choice.blocks.fill(true);
    choice.groups.fill(true);
    choice.change = change;
    return choice;
}

TEST(PatchRandomizer, AThousandPressesGiveValidPatches) {
    for (int change : {kLeastChange, 30, kMostChange}) {
        gs::PatchStore store = defaultPatch();
        gs::lookupParam(store, gs::kParamPartType, 4).current[0] = 1; // a second kit on map 1
        // One generator and one patch run through the thousand presses, so each press starts from
        // the result of the one before and small faults can add up.
        std::mt19937 random(2027);
        for (int press = 0; press < 1000; ++press) {
            randomizePatch(store, everything(change), random);
            const std::string fault = faultOf(store);
            // ASSERT stops at the first bad press, as the later ones would build on a patch that
            // is already wrong.
            ASSERT_EQ(fault, "") << "press " << press << " at " << change;
            ASSERT_EQ(gs::lookupParam(store, gs::kParamToneNumber, 0).current[1],
                      gs::lookupParam(store, gs::kParamToneNumber, 4).current[1])
                << "the Parts of a rhythm map share its kit";
        }
    }
}

TEST(PatchRandomizer, TheSameSeedGivesTheSamePatch) {
    gs::PatchStore first = defaultPatch();
    gs::PatchStore second = defaultPatch();
    std::mt19937 a(5);
    std::mt19937 b(5);
    randomizePatch(first, everything(50), a);
    randomizePatch(second, everything(50), b);
    EXPECT_TRUE(sameBytes(first, second));
    // Without this, a randomizer that changed nothing would pass the comparison above.
    EXPECT_FALSE(sameBytes(first, defaultPatch()));
}

TEST(PatchRandomizer, ANudgeStaysNearAndOnlyTheChosenMove) {
    RandomizeChoice choice;
    choice.blocks[3] = true;
    choice.groups[static_cast<std::size_t>(RandomGroup::VibratoFilterEnvelope)] = true;
    choice.change = kLeastChange;
    std::mt19937 random(11);
    gs::PatchStore store = defaultPatch();
    bool moved = false;
    for (int press = 0; press < 50; ++press) {
        // The limit holds from one press to the next. Over fifty presses the value may drift much
        // further from its default.
        const gs::PatchStore before = store;
        randomizePatch(store, choice, random);
        // 1 % of a range of 66 is one step.
        EXPECT_LE(std::abs(shown(store, kCutoff, 3) - shown(before, kCutoff, 3)), 1);
        moved = moved || shown(store, kCutoff, 3) != shown(before, kCutoff, 3);
    }
    // The limit of one step would also hold for a value that never moved, so at least one move is
    // asked for.
    EXPECT_TRUE(moved);
    gs::PatchStore untouched = defaultPatch();
    for (int b = 0; b < gs::kBlockCount; ++b) {
        if (b != 3) {
            EXPECT_EQ(store.parts[static_cast<std::size_t>(b)],
                      untouched.parts[static_cast<std::size_t>(b)]);
        }
    }
    // Within the chosen block, values of groups that were not chosen must keep their defaults, 100
    // and 40.
    EXPECT_EQ(shown(store, kPartLevel, 3), 100);
    EXPECT_EQ(shown(store, kReverbSend, 3), 40);
}

} // namespace
} // namespace explore::test
