// What is heard apart from the patch: a held Part stays silent on the module whatever is
// sent, and hearing it again brings the module back to the patch exactly.
#include "explore/sounds/muting_transmission.h"
#include "explore_fixtures.h"
#include "gs/patch_engine.h"

namespace explore::test {
namespace {

// Puts a MutingTransmission in front of a ModuleTransmission and checks what passes through.
// Single edits go in by edit() and whole patches by patchOp, while setHeard() silences and frees
// Parts. A held Part must read 0 for both level and receive volume on the module, and once it is
// heard again the module must equal the patch, including edits made in the meantime.
constexpr int kReceiveVolume = 62;
constexpr int kPartLevel = 74;

using Flags = std::array<bool, gs::kBlockCount>;

// The array starts out false throughout, so just the listed blocks are set.
Flags flags(std::initializer_list<int> blocks) {
    Flags set{};
    for (int b : blocks) {
        set[static_cast<std::size_t>(b)] = true;
    }
    return set;
}

TEST(HeardParts, MuteAndSoloDecideTogether) {
    // A solo silences the Parts that are not soloed, and a mute wins over a solo: with 9 muted and
    // 5 and 9 soloed, only 5 is heard.
    struct Case {
        Flags muted, soloed, heard;
    } cases[] = {
        {flags({}), flags({}), flags({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {flags({3}), flags({}), flags({0, 1, 2, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15})},
        {flags({}), flags({5}), flags({5})},
        {flags({}), flags({5, 9}), flags({5, 9})},
        {flags({9}), flags({5, 9}), flags({5})},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(heardParts(c.muted, c.soloed), c.heard);
    }
}

class Muting : public ::testing::Test {
protected:
    // The module starts equal to the patch, so later differences come from the test alone.
    void SetUp() override { module.memory = patch; }

    std::uint8_t onModule(int number, int block) {
        return gs::lookupParam(module.memory, number, block).current[0];
    }
    // entry.current refers to the patch's own storage, so the assignment changes the patch before
    // the same bytes are sent. This keeps the patch the reference for the final comparison.
    void edit(int number, int block, std::uint8_t value) {
        const gs::ParamEntry entry = gs::lookupParam(patch, number, block);
        entry.current[0] = value;
        muting.sendEditedEntry({patch.deviceId, entry.address, entry.defaults, entry.current});
    }

    gs::PatchStore patch = defaultPatch();
    // Declared before muting, which is built on it and so must be destroyed first.
    ModuleTransmission module;
    MutingTransmission muting{module};
};

TEST_F(Muting, AHeldPartStaysSilentThroughEditsAndTheModuleReturnsToThePatch) {
    edit(kPartLevel, 3, 90);
    muting.setHeard(3, false, patch);
    EXPECT_EQ(onModule(kPartLevel, 3), 0);
    EXPECT_EQ(onModule(kReceiveVolume, 3), 0);
    EXPECT_EQ(onModule(kPartLevel, 4), 100);

    edit(kPartLevel, 3, 110); // the patch moves, the module stays silent
    edit(kPartLevel, 4, 50);
    EXPECT_EQ(onModule(kPartLevel, 3), 0);
    EXPECT_EQ(onModule(kPartLevel, 4), 50);

    muting.setHeard(3, true, patch);
    EXPECT_TRUE(muting.allHeard());
    EXPECT_TRUE(sameBytes(module.memory, patch));
}

TEST_F(Muting, AWholePatchSendKeepsTheHeldPartsSilent) {
    gs::lookupParam(patch, kPartLevel, 5).current[0] = 70;
    // Part 2 keeps its default level and Part 5 has 70. ModuleTransmission skips an unforced entry
    // that equals its defaults, so the two Parts can take different paths in a whole send and both
    // have to stay silent.
    muting.setHeard(2, false, patch); // at the default level
    muting.setHeard(5, false, patch);
    gs::PatchOpIo io;
    io.transmission = &muting;
    io.portHeld = true;
    gs::patchOp(patch, gs::PatchOp::SendChanged, gs::kAllParams, 0, io);
    EXPECT_EQ(onModule(kPartLevel, 2), 0);
    EXPECT_EQ(onModule(kPartLevel, 5), 0);
    EXPECT_EQ(onModule(kReceiveVolume, 2), 0);
    gs::patchOp(patch, gs::PatchOp::SendPacked, gs::kAllParams, 0, io);
    EXPECT_EQ(onModule(kPartLevel, 2), 0);
    EXPECT_EQ(onModule(kReceiveVolume, 5), 0);
    muting.setHeard(2, true, patch);
    muting.setHeard(5, true, patch);
    EXPECT_TRUE(sameBytes(module.memory, patch));
}

} // namespace
} // namespace explore::test
