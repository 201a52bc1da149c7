/*
 * Builds small multi-part sound files in memory, puts them through the file check, the placement
 * check and the load, and reads the result back from a patch store. The order matters: the file
 * check supplies the count that the placement check and the choice of target blocks go by. The
 * fixture holds the store and a table of which Parts are rhythm Parts. That table is taken from
 * the store, so a test that changes a Part type has to take it again before loading.
 */
#include "files/multi_part_sound.h"

#include <gtest/gtest.h>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

// A sound of `count` Parts whose stored Part k holds k + 1 in its 1x page and 0x40 + k in
// its 2x page.
Bytes makeSound(int count, const std::string& signature = std::string("KZQMIDI\xFE"
                                                                      "002")) {
    // The default signature is 11 bytes. Its literal is split after \xFE because a hex escape
    // takes in the hex digits that follow it and would swallow 002.
    Bytes file(signature.begin(), signature.end());
    file.push_back(static_cast<std::uint8_t>(count));
    file.insert(file.end(), count, 0x00);
    for (int k = 0; k < count; ++k) {
        Bytes page(55, static_cast<std::uint8_t>(k + 1));
        page[2] = 0x05;  // receive channel, overwritten by the load
        page[21] = 0x00; // Part type: tone
        file.insert(file.end(), page.begin(), page.end());
    }
    for (int k = 0; k < count; ++k) {
        file.insert(file.end(), 66, static_cast<std::uint8_t>(0x40 + k));
    }
    return file;
}

class MultiPartTest : public ::testing::Test {
protected:
    void SetUp() override {
        gs::initPatchDefaults(store);
        gs::PatchOpIo io;
        gs::patchOp(store, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
        // Has to come last: the table is read from the Part types that the reset puts in place.
        rhythm = files::partTypesOf(store);
    }

    // Part numbers run from 1 to 16 and differ from block numbers: Part 10 is block 0 and Part 11
    // is block 10.
    std::uint8_t current(int number, int part) {
        return gs::lookupParam(store, number, gs::partToBlock(part)).current[0];
    }

    void load(const Bytes& file, int start, int channel, bool mute) {
        // A failed ASSERT leaves this helper but not the test that called it, so the store then
        // stays unloaded and the caller's own expectations report the difference.
        const auto check = files::checkMultiPartSound(file, rhythm);
        ASSERT_EQ(check.message, 0);
        ASSERT_EQ(files::checkPlacement(check, start, channel, rhythm), 0);
        const auto targets = files::selectTargetBlocks(start, check.count, rhythm);
        files::loadMultiPartValues(store, file, check, targets, channel, mute);
    }

    gs::PatchStore store;
    files::PartIsRhythm rhythm{};
};

TEST_F(MultiPartTest, ThreePartsFromPart9SkipTheRhythmPart) {
    const Bytes file = makeSound(3);
    const auto check = files::checkMultiPartSound(file, rhythm);
    EXPECT_EQ(check.lowestStart, 1);
    // Three Parts starting at 14 take 14, 15 and 16; a start at 15 would run out of Parts.
    EXPECT_EQ(check.highestStart, 14);
    load(file, 9, 3, false);
    EXPECT_EQ(current(50, 9), 1);
    EXPECT_EQ(current(50, 11), 2);
    EXPECT_EQ(current(50, 12), 3);
    EXPECT_EQ(current(112, 12), 0x42);
    EXPECT_EQ(current(50, 10), 0) << "the rhythm Part is passed over";
    EXPECT_EQ(current(50, 13), 0);
    // Entry 52 counts channels from 0, so channel 3 is stored as 2, in place of the 5 that the
    // file's pages carry.
    for (int part : {9, 11, 12}) {
        EXPECT_EQ(current(52, part), 2) << part;
    }
    EXPECT_EQ(current(52, 3), 2) << "not muted";
}

TEST_F(MultiPartTest, StartAtPart8FillsBlocks8To10InOrder) {
    load(makeSound(3), 8, 1, false);
    EXPECT_EQ(current(50, 8), 1);
    EXPECT_EQ(current(50, 9), 2);
    EXPECT_EQ(current(50, 11), 3);
}

TEST_F(MultiPartTest, StoredPartsLandInBlockOrderWhenPart10IsATarget) {
    // Moves the rhythm Part from Part 10 (block 0) to Part 11 (block 10). Two stored Parts
    // starting at Part 10 then go to Parts 10 and 12.
    gs::lookupParam(store, gs::kParamPartType, 0).current[0] = 0;
    gs::lookupParam(store, gs::kParamPartType, 10).current[0] = 1;
    rhythm = files::partTypesOf(store);
    load(makeSound(2), 10, 1, false);
    EXPECT_EQ(current(50, 10), 1) << "block 0 takes the first stored Part";
    EXPECT_EQ(current(50, 12), 2);
}

TEST_F(MultiPartTest, MuteSwitchesOffOtherPartsOnTheChannel) {
    load(makeSound(2), 1, 10, true);
    // 16 stands for off, one past the highest channel value of 15. Part 10 was on channel 10 by
    // default and is silenced; Part 3 listens elsewhere and keeps its channel.
    EXPECT_EQ(current(52, 10), 16);
    EXPECT_EQ(current(52, 1), 9);
    EXPECT_EQ(current(52, 2), 9);
    EXPECT_EQ(current(52, 3), 2);
}

TEST_F(MultiPartTest, RefusalsBeforeTheDialog) {
    struct Case {
        const char* what;
        Bytes file;
        int message;
    };
    Bytes high = makeSound(2);
    // The last byte of the last 2x page, so the check has to look through the whole file to find
    // it.
    high.back() = 0x80;
    Bytes bad = makeSound(1);
    bad[3] = 'X';
    const Case cases[] = {
        {"sixteen Parts with a rhythm Part", makeSound(16), files::kMessageTooManyParts},
        {"no Parts", makeSound(0), files::kMessageTooManyParts},
        {"a value byte 0x80", high, files::kMessageNotMultiPartFile},
        {"bad signature", bad, files::kMessageNotMultiPartFile},
        {"signature alone", Bytes{'K', 'Z', 'Q', 'S', 'C', '1', 'M', 'P', 'S'},
         files::kMessageNotMultiPartFile},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::checkMultiPartSound(c.file, rhythm).message, c.message) << c.what;
    }
}

TEST_F(MultiPartTest, ShortSignatureIsAccepted) {
    const Bytes file = makeSound(1, "KZQSC1MPS");
    const auto check = files::checkMultiPartSound(file, rhythm);
    EXPECT_EQ(check.message, 0);
    EXPECT_EQ(check.signatureLength, 9);
    load(file, 16, 16, false);
    EXPECT_EQ(current(50, 16), 1);
}

TEST_F(MultiPartTest, PlacementChecks) {
    const auto check = files::checkMultiPartSound(makeSound(3), rhythm);
    struct Case {
        long start;
        long channel;
        int message;
    };
    // With three Parts, 15 is one start too high and 14 is the last good one. 65536 + 3 would pass
    // for 3 if the start were cut to 16 bits.
    const Case cases[] = {
        {10, 1, files::kMessageRhythmStart},
        {15, 1, files::kMessageInvalidStart},
        {0, 1, files::kMessageInvalidStart},
        {65536 + 3, 1, files::kMessageInvalidStart},
        {3, 0, files::kMessageIllegalChannel},
        {3, 17, files::kMessageIllegalChannel},
        {14, 16, 0},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(files::checkPlacement(check, c.start, c.channel, rhythm), c.message) << c.start;
    }
}

TEST_F(MultiPartTest, ShortFileLoadsWhatItHas) {
    Bytes file = makeSound(2);
    // Keeps 11 signature bytes and the count, one byte for each of the two Parts, the first 1x
    // page of 55 bytes and 10 bytes of the second. No 2x page is left.
    file.resize(12 + 2 + 55 + 10);
    load(file, 1, 1, false);
    EXPECT_EQ(current(50, 1), 1);
    EXPECT_EQ(gs::lookupParam(store, 50, 2).current[0], 2) << "first 10 bytes of the second";
    EXPECT_EQ(gs::lookupParam(store, 74, 2).current[0], 0x64) << "the rest kept its value";
    EXPECT_EQ(current(52, 2), 0) << "the channel step still runs";
}

} // namespace
