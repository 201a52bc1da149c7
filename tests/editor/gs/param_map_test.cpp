/*
 * Pins down the parameter map: which address, size and storage a parameter number and block lead
 * to, and what a patch holds once its defaults are set. Nearly all checks go through lookupParam,
 * whose result gives the current and default bytes of one entry. Several numbers can share an
 * entry, and just one of them is its head. Blocks follow the module's order, in which block 0 is
 * Part 10.
 */
#include "gs/control_ids.h"
#include "gs/param_map.h"
#include "gs/patch_store.h"

#include <gtest/gtest.h>

namespace {

// An entry of size 0 is how the map says that a number names nothing, and callers may ask with any
// number, even a negative one.
TEST(ParamMap, NumbersThatNameNothingHaveNoEntry) {
    gs::PatchStore store;
    for (int number : {-1, 6, 7, 8, 9, 28, 29, 37, 46, 47, 48, 49, 51, 92, 95, 99, 178, 179, 180}) {
        EXPECT_EQ(gs::lookupParam(store, number, 1).size, 0) << number;
        // The range table is indexed directly, so numbers outside its rows, such as -1, must not
        // reach it.
        if (number >= 0 && number < gs::kRangeRowCount) {
            EXPECT_EQ(gs::kParamRanges[number].kind, gs::ControlKind::NoControl) << number;
        }
    }
}

TEST(ParamMap, EntriesHaveTheirSizesAndAddresses) {
    struct Case {
        int number;
        int block;
        int size;
        gs::GsAddress address;
        bool isHead;
    };
    // For Part parameters the block is added to the middle address byte: 105 in block 4 gives
    // 0x14, and 177 in block 15 gives 0x2F. Parameter 0 ignores its block. Numbers 26 and 105 lie
    // inside entries headed by 11 and 100, so they report the whole entry's address and size.
    const Case cases[] = {
        {0, 5, 1, {0x40, 0x00, 0x7F}, true},     {1, 0, 4, {0x40, 0x00, 0x00}, true},
        {10, 0, 16, {0x40, 0x01, 0x00}, true},   {11, 0, 16, {0x40, 0x01, 0x10}, true},
        {26, 0, 16, {0x40, 0x01, 0x10}, false},  {45, 0, 1, {0x40, 0x01, 0x3F}, true},
        {50, 0, 2, {0x40, 0x10, 0x00}, true},    {52, 15, 1, {0x40, 0x1F, 0x02}, true},
        {68, 1, 1, {0x40, 0x11, 0x12}, true},    {73, 3, 2, {0x40, 0x13, 0x17}, true},
        {74, 1, 1, {0x40, 0x11, 0x19}, true},    {91, 9, 1, {0x40, 0x19, 0x37}, true},
        {105, 4, 12, {0x40, 0x14, 0x40}, false}, {112, 0, 1, {0x40, 0x20, 0x00}, true},
        {122, 2, 1, {0x40, 0x22, 0x0A}, true},   {123, 2, 1, {0x40, 0x22, 0x10}, true},
        {177, 15, 1, {0x40, 0x2F, 0x5A}, true},
    };
    gs::PatchStore store;
    for (const Case& c : cases) {
        const gs::ParamEntry entry = gs::lookupParam(store, c.number, c.block);
        EXPECT_EQ(entry.size, c.size) << c.number;
        EXPECT_EQ(entry.address.high, c.address.high) << c.number;
        EXPECT_EQ(entry.address.middle, c.address.middle) << c.number;
        EXPECT_EQ(entry.address.low, c.address.low) << c.number;
        EXPECT_EQ(entry.isHead, c.isHead) << c.number;
    }
}

// Comparing the data pointers, not the bytes, proves that a write through one number is seen
// through the others.
TEST(ParamMap, SharedEntriesAreOneStorage) {
    gs::PatchStore store;
    EXPECT_EQ(gs::lookupParam(store, 12, 0).current.data(),
              gs::lookupParam(store, 11, 0).current.data());
    EXPECT_EQ(gs::lookupParam(store, 111, 7).current.data(),
              gs::lookupParam(store, 100, 7).current.data());
}

TEST(ParamMap, TablesHaveTheirCounts) {
    int dataBytes = 0;
    for (const gs::PartDescriptor& descriptor : gs::kPartDescriptors) {
        dataBytes += descriptor.size;
    }
    // Changing a descriptor's size without the record size, or the reverse, fails here.
    EXPECT_EQ(dataBytes * 2, gs::kPartRecordSize);
    int globalBytes = 0;
    for (const gs::SystemEntry& entry : gs::kSystemEntries) {
        globalBytes += entry.size;
    }
    EXPECT_EQ(globalBytes, 57);
}

TEST(ParamMap, InitPatchDefaultsGivesEachBlockItsChannelAndPart10IsRhythm) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        const auto channel = gs::lookupParam(store, 52, block);
        // Parts count from 1 and the stored channel from 0: block 0 is Part 10 and holds 9, block
        // 1 is Part 1 and holds 0.
        EXPECT_EQ(channel.current[0], gs::blockToPart(block) - 1) << block;
        EXPECT_EQ(channel.defaults[0], channel.current[0]) << block;
        EXPECT_EQ(gs::lookupParam(store, 71, block).current[0], block == 0 ? 1 : 0);
        EXPECT_EQ(gs::lookupParam(store, 70, block).defaults[0], block == 0 ? 0 : 1);
    }
    EXPECT_EQ(store.deviceId, 0x10);
}

TEST(ParamMap, TemplateHoldsTheMatrixDefaults) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    EXPECT_EQ(gs::lookupParam(store, 112, 3).defaults[0], 0x40);
    EXPECT_EQ(gs::lookupParam(store, 116, 3).defaults[0], 0x0A) << "MOD to LFO1 pitch depth";
    EXPECT_EQ(gs::lookupParam(store, 123, 3).defaults[0], 0x42) << "BEND pitch: 2 semitones";
    EXPECT_EQ(gs::lookupParam(store, 127, 3).defaults[0], 0x00);
    EXPECT_EQ(gs::lookupParam(store, 130, 3).current[0], 0x40) << "BEND LFO2 rate";
}

// Blocks 1 to 9 equal their Part numbers; from block 10 on the Part is one higher, since Part 10
// has moved to the front.
TEST(ParamMap, BlocksAndPartsConvertBothWays) {
    const int parts[gs::kBlockCount] = {10, 1, 2, 3, 4, 5, 6, 7, 8, 9, 11, 12, 13, 14, 15, 16};
    for (int block = 0; block < gs::kBlockCount; ++block) {
        EXPECT_EQ(gs::blockToPart(block), parts[block]);
        EXPECT_EQ(gs::partToBlock(parts[block]), block);
    }
}

TEST(ParamMap, ControlsAreFoundFromTheParameterNumber) {
    EXPECT_EQ(gs::controlId(11), 4335);
}

} // namespace
