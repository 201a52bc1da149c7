/*
 * Checks the conversion between the stored patch bytes and the table of numbers shown to the user.
 * A test loads the table for a block with loadValueTable, changes entries, writes one back with
 * encodeValue and then reads the bytes or reloads the table. Block 0 is Part 10 and block 1 is
 * Part 1. Some numbers belong to a group that is written as a whole, so the table must be loaded
 * before one of them is encoded.
 */
#include "gs/param_map.h"
#include "gs/value_table.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

class ValueTableTest : public ::testing::Test {
protected:
    void SetUp() override { gs::initPatchDefaults(store); }

    // Copies the bytes out, because the entry refers to the store itself and would change with the
    // next encodeValue.
    Bytes current(int number, int block) {
        const auto entry = gs::lookupParam(store, number, block);
        return Bytes(entry.current.begin(), entry.current.end());
    }

    gs::PatchStore store;
    gs::ValueTable values{};
};

TEST_F(ValueTableTest, DefaultsShownForPart10AndPart1) {
    gs::loadValueTable(store, values, 0);
    EXPECT_EQ(values[71], 1);
    EXPECT_EQ(values[70], 0);
    EXPECT_EQ(values[52], 9);
    EXPECT_EQ(values[50], 0);
    EXPECT_EQ(values[1], 0);
    EXPECT_EQ(values[27], 1);
    EXPECT_EQ(values[123], 2);
    EXPECT_EQ(values[73], 0);
    EXPECT_STREQ(store.patchName.data(), "- SOUND Canvas -");

    gs::loadValueTable(store, values, 1);
    EXPECT_EQ(values[71], 0);
    EXPECT_EQ(values[70], 1);
    EXPECT_EQ(values[52], 0);
    EXPECT_EQ(values[50], 0);
}

TEST_F(ValueTableTest, DefaultVoiceReserveIsTwoForPart10SixForPart1AndTwentyFourInAll) {
    gs::loadValueTable(store, values, 1);
    // The sixteen reserves follow block order: 11 is Part 10 and 12 is Part 1. The whole set is
    // loaded whichever block is asked for.
    EXPECT_EQ(values[11], 2);
    EXPECT_EQ(values[12], 6);
    int sum = 0;
    for (int k = 0; k < 16; ++k) {
        sum += values[11 + k];
    }
    EXPECT_EQ(sum, 24);
}

TEST_F(ValueTableTest, NibbleConversionsAtTheEndsOfTheirRanges) {
    struct Case {
        int number;
        int value;
        Bytes bytes;
    };
    // Number 1 is stored as value + 1024 in four nibbles: -1000 gives 24 = 0x018 and 1000 gives
    // 2024 = 0x7E8. Number 73 is value + 128 in two nibbles, so -120 gives 0x08 and 120 gives
    // 0xF8. Number 27 is stored less 1, and number 86 is offset by 64: -50 gives 14 = 0x0E.
    const Case cases[] = {
        {1, -1000, {0x00, 0x00, 0x01, 0x08}},
        {1, 1000, {0x00, 0x07, 0x0E, 0x08}},
        {1, 0, {0x00, 0x04, 0x00, 0x00}},
        {73, -120, {0x00, 0x08}},
        {73, 120, {0x0F, 0x08}},
        {73, 0, {0x08, 0x00}},
        {27, 1, {0x00}},
        {27, 16, {0x0F}},
        {86, -50, {0x0E}},
        {86, 16, {0x50}},
    };
    for (const Case& c : cases) {
        values[c.number] = static_cast<std::int16_t>(c.value);
        gs::encodeValue(store, values, c.number, 2, "");
        EXPECT_EQ(current(c.number, 2), c.bytes) << c.number << " = " << c.value;
        // A value outside the cases' ranges, so the check below passes only if loading really
        // rewrites the entry.
        values[c.number] = 12345;
        gs::loadValueTable(store, values, 2);
        EXPECT_EQ(values[c.number], c.value) << c.number;
    }
}

TEST_F(ValueTableTest, EveryShownNumberRoundTripsAtBothEndsOfItsRange) {
    for (int number = 1; number < gs::kRangeRowCount; ++number) {
        const gs::ParamRange range = gs::kParamRanges[number];
        if (gs::kShownAs[number] == gs::ShownAs::Nothing) {
            continue;
        }
        for (int value : {int{range.minimum}, int{range.maximum}}) {
            // Starts from the stored state again, as encoding a grouped number also writes its
            // neighbours from the table.
            gs::loadValueTable(store, values, 5);
            values[number] = static_cast<std::int16_t>(value);
            gs::encodeValue(store, values, number, 5, "");
            for (std::uint8_t byte : current(number, 5)) {
                // MIDI data bytes have seven bits; a set top bit would be taken for a status byte.
                EXPECT_LT(byte, 0x80) << number;
            }
            gs::loadValueTable(store, values, 5);
            EXPECT_EQ(values[number], value) << number;
        }
    }
}

TEST_F(ValueTableTest, OneScaleNoteRewritesAllTwelveFromTheTable) {
    gs::loadValueTable(store, values, 4);
    for (int k = 0; k < 12; ++k) {
        values[100 + k] = static_cast<std::int16_t>(k - 6);
    }
    // Encodes just number 105, yet the twelve bytes from 100 on take their values from the table:
    // k = 0 gives 0x3A and k = 11 gives 0x45.
    gs::encodeValue(store, values, 105, 4, "");
    Bytes expected;
    for (int k = 0; k < 12; ++k) {
        expected.push_back(static_cast<std::uint8_t>(0x40 + k - 6));
    }
    EXPECT_EQ(current(100, 4), expected);
    EXPECT_EQ(current(100, 5), Bytes(12, 0x40)) << "other Parts untouched";
}

TEST_F(ValueTableTest, OneVoiceReserveRewritesAllSixteen) {
    gs::loadValueTable(store, values, 1);
    values[11] = 4;
    values[14] = 0;
    gs::encodeValue(store, values, 14, 1, "");
    // Only 14 was encoded, but the changed 11 is written with it. The bytes are read through block
    // 0 although block 1 was encoded, since the reserves are shared by the Parts.
    EXPECT_EQ(current(11, 0), (Bytes{4, 6, 2, 0, 2, 2, 2, 2, 2, 2, 0, 0, 0, 0, 0, 0}));
}

TEST_F(ValueTableTest, ToneNumberFollowsThePartTypeOfTheTable) {
    gs::loadValueTable(store, values, 3);
    values[50] = 137;
    gs::encodeValue(store, values, 50, 3, "");
    EXPECT_EQ(current(50, 3), (Bytes{2, 122}));

    // The type is changed in the table alone and not encoded, so the next encodeValue must take it
    // from there. Position 9 now means the tenth kit, bank 0 and program 127, instead of a tone.
    values[71] = 2;
    values[50] = 9;
    gs::encodeValue(store, values, 50, 3, "");
    EXPECT_EQ(current(50, 3), (Bytes{0, 127}));
}

TEST_F(ValueTableTest, RhythmPartWithNoKitProgramShowsFirstKit) {
    const auto tone = gs::lookupParam(store, 50, 0);
    // Writes through the entry straight into the store, which gets round encodeValue and leaves a
    // program that no kit has.
    tone.current[1] = 57;
    gs::loadValueTable(store, values, 0);
    EXPECT_EQ(values[50], 0);
    EXPECT_EQ(current(50, 0), (Bytes{0, 57})) << "the bytes stay until a kit is chosen";
}

TEST_F(ValueTableTest, NumbersThatNameNothingWriteNothing) {
    const gs::PatchStore before = store;
    values.fill(99);
    for (int number : {6, 29, 51, 99, 178, 179}) {
        gs::encodeValue(store, values, number, 1, "");
    }
    EXPECT_EQ(store.parts, before.parts);
}

} // namespace
