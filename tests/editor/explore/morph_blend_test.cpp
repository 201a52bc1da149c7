// The morph between two patches: its ends are the patches byte for byte; between them the
// bars move in proportion and everything else switches at the middle.
#include "explore/sounds/morph_blend.h"
#include "explore/sounds/patch_changes.h"
#include "explore/sounds/patch_randomizer.h"
#include "explore_fixtures.h"

namespace explore::test {
namespace {

// Checks blendPatches at its ends, at chosen positions between and at every step, and
// entriesToSend for the changes that lead from one patch to another. Randomized patches stand for
// arbitrary input, and hand-set ones give exact numbers. The last test plays the change list into
// a ModuleTransmission to show that it really arrives at the target patch.
constexpr int kPartLevel = 74;
constexpr int kPan = 77;
constexpr int kReverbMacro = 30;
constexpr int kReverbLevel = 33;
constexpr int kChorusLevel = 40;

// A patch far from the defaults in every group, with a rhythm Part and voice reserves.
gs::PatchStore farPatch(unsigned seed) {
    gs::PatchStore store = defaultPatch();
    RandomizeChoice choice;
    choice.blocks.fill(true);
    choice.groups.fill(true);
    choice.change = kMostChange;
    // The generator is seeded anew for each patch, so a failure can be repeated from the seed in
    // its message.
    std::mt19937 random(seed);
    randomizePatch(store, choice, random);
    return store;
}

TEST(MorphBlend, ItsEndsAreThePatchesByteForByte) {
    for (unsigned seed : {1u, 2u, 3u}) {
        const gs::PatchStore a = farPatch(seed);
        const gs::PatchStore b = farPatch(seed + 100);
        EXPECT_TRUE(sameBytes(blendPatches(a, b, 0), a)) << seed;
        EXPECT_TRUE(sameBytes(blendPatches(a, b, kMorphSteps), b)) << seed;
        EXPECT_TRUE(entriesToSend(blendPatches(a, b, kMorphSteps), b).empty());
    }
}

TEST(MorphBlend, BarsMoveInProportionAndOthersSwitchAtTheMiddle) {
    gs::PatchStore a = defaultPatch();
    gs::PatchStore b = defaultPatch();
    gs::lookupParam(a, kPartLevel, 1).current[0] = 0;
    gs::lookupParam(b, kPartLevel, 1).current[0] = 127;
    // Pan falls from A to B while the level rises, so both directions are rounded.
    gs::lookupParam(a, kPan, 2).current[0] = 104;
    gs::lookupParam(b, kPan, 2).current[0] = 24;
    gs::lookupParam(b, gs::kParamToneNumber, 3).current[1] = 40;
    gs::lookupParam(b, gs::kParamReceiveChannel, 4).current[0] = 9;
    // Bars round to the nearest step: at 25 the level is 127 * 25 / 100 = 31.75, so 32, and pan is
    // 104 - 80 * 25 / 100 = 84. Program and channel still have A's value at 49 and B's at 50.
    struct Case {
        int position, level, pan, program, channel;
    } cases[] = {{0, 0, 104, 0, 3},    {1, 1, 103, 0, 3},    {25, 32, 84, 0, 3},
                 {49, 62, 65, 0, 3},   {50, 64, 64, 40, 9},  {75, 95, 44, 40, 9},
                 {99, 126, 25, 40, 9}, {100, 127, 24, 40, 9}};
    for (const Case& c : cases) {
        gs::PatchStore m = blendPatches(a, b, c.position);
        EXPECT_EQ(shown(m, kPartLevel, 1), c.level) << c.position;
        EXPECT_EQ(shown(m, kPan, 2), c.pan) << c.position;
        EXPECT_EQ(gs::lookupParam(m, gs::kParamToneNumber, 3).current[1], c.program) << c.position;
        EXPECT_EQ(gs::lookupParam(m, gs::kParamReceiveChannel, 4).current[0], c.channel)
            << c.position;
    }
}

TEST(MorphBlend, EveryPositionIsAPatchTheModuleTakes) {
    const gs::PatchStore a = farPatch(7);
    const gs::PatchStore b = farPatch(8);
    // Both ends being valid is not enough. Two reserves going 1 to 0 and 0 to 1 would each round
    // to 1 at the middle, and such sums could pass the limit of 24.
    for (int position = 0; position <= kMorphSteps; ++position) {
        EXPECT_EQ(faultOf(blendPatches(a, b, position)), "") << position;
    }
}

TEST(PatchChanges, AChangedMacroBringsTheValuesItSetsAlong) {
    gs::PatchStore a = defaultPatch();
    gs::PatchStore b = defaultPatch();
    gs::lookupParam(b, kReverbMacro, 0).current[0] = 2;
    gs::lookupParam(b, kChorusLevel, 0).current[0] = 10;
    std::vector<int> numbers;
    for (const gs::EntryKey& key : entriesToSend(a, b)) {
        numbers.push_back(key.number);
    }
    // The patches differ in 30 and 40 only. Setting the macro makes the module overwrite 31 to 36,
    // so these follow it although they are equal in both patches; the macro must go first or it
    // would undo them.
    EXPECT_EQ(numbers, (std::vector<int>{30, 31, 32, kReverbLevel, 34, 35, 36, kChorusLevel}));
    ModuleTransmission module;
    module.memory = a;
    EXPECT_EQ(sendChanges(a, b, module), 8);
    EXPECT_TRUE(sameBytes(module.memory, b));
}

} // namespace
} // namespace explore::test
