// GS data sets taken into the patch as the module takes them.
#include "gs/data_set_receiver.h"
#include "gs/gs_message.h"
#include "gs/patch_engine.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds a complete message with a correct checksum for any device, so a test can spoil one byte
// and know what else is right. The bytes are copied because the built message ends with this
// function.
Bytes dataSet(std::uint8_t device, gs::GsAddress address, const Bytes& data) {
    const auto message = gs::buildDataSetMessage(device, address, data);
    return Bytes(message.view().begin(), message.view().end());
}

// The whole patch as raw bytes; comparing two of these catches a stray write to any parameter in
// the stream, not just to the one under test.
Bytes stream(gs::PatchStore& store) {
    gs::MemoryWriter writer;
    gs::PatchOpIo io;
    io.writer = &writer;
    gs::patchOp(store, gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
    return writer.bytes();
}

class DataSetReceiverTest : public ::testing::Test {
protected:
    void SetUp() override {
        gs::initPatchDefaults(store);
        defaults = stream(store);
    }
    // Reads one current byte. The block is a storage index and not a Part number, though the two
    // agree for Parts 1 to 9; offset picks a byte inside a longer entry.
    std::uint8_t current(int number, int block = 0, int offset = 0) {
        return gs::lookupParam(store, number, block).current[offset];
    }
    gs::PatchStore store;
    Bytes defaults;
};

struct RefusedCase {
    const char* name;
    Bytes message;
    gs::DataSetOutcome outcome;
};

// Each message has one reason to be refused, and the store is compared with its defaults after
// each, so a partly applied message would show as well.
TEST_F(DataSetReceiverTest, MessagesThatAreNotThisPatchsDataSetsChangeNothing) {
    Bytes badSum = dataSet(0x10, {0x40, 0x00, 0x04}, {0x64});
    // Byte 9 is the checksum of a message with one data byte: five header bytes, three of address,
    // one of data, then the sum.
    badSum[9] ^= 0x01;
    Bytes request = dataSet(0x10, {0x40, 0x00, 0x04}, {0x64});
    request[4] = 0x11; // data request, not data set
    Bytes otherModel = dataSet(0x10, {0x40, 0x00, 0x04}, {0x64});
    // The model byte lies outside the checksum, which covers address and data only, so the sum
    // stays right and the model alone causes the refusal.
    otherModel[3] = 0x45;
    // The message without data has a valid checksum, 128 - (0x40 + 0x04) = 0x3C, so it is refused
    // for being empty. Address 40 00 7F counts as the reset only with data 00, hence the refusal
    // of 7F there.
    const std::vector<RefusedCase> cases = {
        {"GM system on", {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}, gs::DataSetOutcome::NotGsDataSet},
        {"another maker",
         {0xF0, 0x43, 0x10, 0x4C, 0x00, 0x00, 0x7E, 0x00, 0xF7},
         gs::DataSetOutcome::NotGsDataSet},
        {"data request", request, gs::DataSetOutcome::NotGsDataSet},
        {"another model", otherModel, gs::DataSetOutcome::NotGsDataSet},
        {"no data byte",
         {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x3C, 0xF7},
         gs::DataSetOutcome::NotGsDataSet},
        {"device 11", dataSet(0x11, {0x40, 0x00, 0x04}, {0x64}), gs::DataSetOutcome::OtherDevice},
        {"broadcast", dataSet(0x7F, {0x40, 0x00, 0x04}, {0x64}), gs::DataSetOutcome::OtherDevice},
        {"bad checksum", badSum, gs::DataSetOutcome::BadChecksum},
        {"unmapped global", dataSet(0x10, {0x40, 0x00, 0x08}, {0x01}),
         gs::DataSetOutcome::OutsidePatch},
        {"drum setup page", dataSet(0x10, {0x41, 0x01, 0x3C}, {0x01}),
         gs::DataSetOutcome::OutsidePatch},
        {"gap between pages", dataSet(0x10, {0x40, 0x10, 0x23}, {1, 2, 3, 4}),
         gs::DataSetOutcome::OutsidePatch},
        {"system mode, not reset", dataSet(0x10, {0x40, 0x00, 0x7F}, {0x7F}),
         gs::DataSetOutcome::OutsidePatch},
    };
    for (const RefusedCase& c : cases) {
        EXPECT_EQ(gs::receiveDataSet(store, c.message), c.outcome) << c.name;
        EXPECT_EQ(stream(store), defaults) << c.name;
    }
}

// A message may begin or end inside an entry and may cross unmapped addresses; each byte goes to
// its own address and bytes with no home are dropped.
TEST_F(DataSetReceiverTest, OneMessageFillsConsecutiveAddressesAcrossEntriesAndPages) {
    // Master volume, key shift and pan in one message.
    ASSERT_EQ(gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x00, 0x04}, {0x50, 0x41, 0x30})),
              gs::DataSetOutcome::Applied);
    EXPECT_EQ(current(2), 0x50);
    EXPECT_EQ(current(3), 0x41);
    EXPECT_EQ(current(4), 0x30);
    // From the end of the 40 00 page into the patch name: 40 00 7E, 7F (a mode, not the
    // reset), then 40 01 00.
    ASSERT_EQ(gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x00, 0x7E}, {0x22, 0x7F, 'Z'})),
              gs::DataSetOutcome::Applied);
    EXPECT_EQ(current(5), 0x22) << "LGC controller number";
    EXPECT_EQ(current(gs::kParamPatchName, 0, 0), 'Z');
    // Reverb macro to chorus send to reverb, with the unmapped 40 01 37 between them.
    Bytes reverbChorus(16);
    // Each byte holds its distance from 40 01 30 plus one, so a value names its address: 7 belongs
    // at 36, 8 falls on the unmapped 37, and 9 belongs at 38. A shift after the gap would show at
    // once.
    for (std::size_t i = 0; i < reverbChorus.size(); ++i) {
        reverbChorus[i] = static_cast<std::uint8_t>(i + 1);
    }
    ASSERT_EQ(gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x01, 0x30}, reverbChorus)),
              gs::DataSetOutcome::Applied);
    EXPECT_EQ(current(30), 1);
    EXPECT_EQ(current(36), 7);
    EXPECT_EQ(current(38), 9);
    EXPECT_EQ(current(45), 16);
    // Part 3's level and pan (block 3), and half of its two-byte fine tune from 40 13 18.
    ASSERT_EQ(gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x13, 0x18}, {0x05, 0x60})),
              gs::DataSetOutcome::Applied);
    // Fine tune begins at 40 13 17, so a message from 18 writes its second byte only, and the next
    // byte falls on the level at 19.
    EXPECT_EQ(current(gs::kParamFineTune, 3, 0), 0x08) << "its first byte kept";
    EXPECT_EQ(current(gs::kParamFineTune, 3, 1), 0x05);
    EXPECT_EQ(current(74, 3), 0x60);
    EXPECT_EQ(current(74, 4), 0x64) << "the next block is untouched";
}

TEST_F(DataSetReceiverTest, TheGsResetBringsEveryValueBackToItsDefault) {
    gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x00, 0x04}, {0x11}));
    // Middle byte 2F is the second page of block 15, so the reset has to reach beyond the globals
    // changed above.
    gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x2F, 0x41}, {0x7F}));
    // Without this check the test would pass even if neither edit had been taken in.
    ASSERT_NE(stream(store), defaults);
    EXPECT_EQ(gs::receiveDataSet(store, dataSet(0x10, {0x40, 0x00, 0x7F}, {0x00})),
              gs::DataSetOutcome::Applied);
    EXPECT_EQ(stream(store), defaults);
}

} // namespace
