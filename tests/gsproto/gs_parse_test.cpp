// Reading GS messages back, and what is not one.
#include "gsproto/gs_build.h"
#include "gsproto/gs_frame.h"
#include "gsproto/gs_parse.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

TEST(GsParse, ABuiltDataSetReadsBack) {
    const Bytes message = gsproto::buildDataSet(0x10, {0x40, 0x01, 0x30}, Bytes{4, 64, 0x7F});
    const auto parsed = gsproto::parseGsMessage(message);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->deviceId, 0x10);
    EXPECT_EQ(parsed->command, gsproto::kDataSet1);
    // The address bytes are 7-bit digits: 0x40 << 14 is 0x100000, 0x01 << 7 is 0x80, and with 0x30
    // added this makes 0x1000B0.
    EXPECT_EQ(gsproto::addressNumber(parsed->address), 0x1000B0u);
    EXPECT_EQ(Bytes(parsed->body.begin(), parsed->body.end()), (Bytes{4, 64, 0x7F}));
    EXPECT_TRUE(parsed->checksumGood);
}

TEST(GsParse, ABuiltDataRequestReadsBackWithItsSize) {
    const Bytes message = gsproto::buildDataRequest(0x11, {0x40, 0x10, 0x00}, 0x7F);
    const auto parsed = gsproto::parseGsMessage(message);
    ASSERT_TRUE(parsed);
    EXPECT_EQ(parsed->deviceId, 0x11);
    EXPECT_EQ(parsed->command, gsproto::kDataRequest1);
    EXPECT_EQ(gsproto::requestedSize(*parsed), 0x7Fu);
    EXPECT_TRUE(parsed->checksumGood);
}

TEST(GsParse, AWrongChecksumIsReadAndMarked) {
    Bytes message = gsproto::buildDataSet(0x10, {0x40, 0x00, 0x04}, Bytes{0x64});
    // Byte 9 is the checksum, after five leading bytes, three of address and one of data. Flipping
    // bit 0 turns 0x58 into 0x59, still a 7-bit value, so nothing but the sum is wrong.
    message[9] ^= 0x01;
    const auto parsed = gsproto::parseGsMessage(message);
    ASSERT_TRUE(parsed);
    EXPECT_FALSE(parsed->checksumGood);
}

struct NotGsCase {
    std::string name;
    Bytes message;
};

TEST(GsParse, OtherMessagesAreNotGsMessages) {
    const Bytes good = gsproto::buildDataSet(0x10, {0x40, 0x00, 0x04}, Bytes{0x64});
    // Changes one byte in a fresh copy of the good message. The checksum is not recomputed, which
    // does not matter, as a wrong one alone does not make the parser refuse.
    const auto changed = [&](std::size_t at, std::uint8_t byte) {
        Bytes message = good;
        message[at] = byte;
        return message;
    };
    Bytes longRequest = gsproto::buildDataRequest(0x10, {0x40, 0x00, 0x04}, 1);
    // The size grows from three bytes to four. The added zero leaves the checksum right, so only
    // the length can be the reason for refusal.
    longRequest.insert(longRequest.begin() + 9, 0x00);
    // The case with no data byte carries the right checksum for its address, 0x80 - 0x44 = 0x3C,
    // so it is refused for the missing data alone.
    const std::vector<NotGsCase> cases = {
        {"GM system on", {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7}},
        {"no data byte", {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x3C, 0xF7}},
        {"no F0", changed(0, 0x90)},
        {"no F7", changed(10, 0x7F)},
        {"another maker", changed(1, 0x43)},
        {"another model", changed(3, 0x45)},
        {"another command", changed(4, 0x13)},
        {"an 8-bit data byte", changed(8, 0xE4)},
        {"a request of four size bytes", longRequest},
    };
    for (const NotGsCase& c : cases) {
        EXPECT_FALSE(gsproto::parseGsMessage(c.message)) << c.name;
    }
}

// The check goes by the maker 0x41 and the command 0x11, with a model id of one byte or of
// several, as in 00 00 2B. A data set and another maker's message are both refused.
TEST(GsParse, RolandDataRequestsOfEveryModelAreKnown) {
    const Bytes gs = gsproto::buildDataRequest(0x10, {0x40, 0x00, 0x04}, 1);
    const Bytes longModel = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x2B, 0x11, 0x01, 0x00, 0xF7};
    EXPECT_TRUE(gsproto::isRolandDataRequest(gs));
    EXPECT_TRUE(gsproto::isRolandDataRequest(longModel));
    EXPECT_FALSE(
        gsproto::isRolandDataRequest(gsproto::buildDataSet(0x10, {0x40, 0x00, 0x04}, Bytes{1})));
    EXPECT_FALSE(gsproto::isRolandDataRequest(Bytes{0xF0, 0x43, 0x10, 0x4C, 0x11, 0xF7}));
}

} // namespace
