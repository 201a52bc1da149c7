/*
 * Checks complete GS data set messages, from the opening F0 to the closing F7, against known bytes
 * and against the rule that address, data and checksum add up to a multiple of 128.
 */
#include "gs/gs_message.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes build(gs::GsAddress address, Bytes data) {
    const auto message = gs::buildDataSetMessage(gs::kDeviceId, address, data);
    return Bytes(message.view().begin(), message.view().end());
}

TEST(GsMessage, GsResetIsTheKnownMessage) {
    EXPECT_EQ(build({0x40, 0x00, 0x7F}, {0x00}),
              (Bytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7}));
}

TEST(GsMessage, MasterVolume100) {
    EXPECT_EQ(build({0x40, 0x00, 0x04}, {0x64}),
              (Bytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7}));
}

TEST(GsMessage, SixteenDataBytesMakeTwentySixAndTheChecksumStaysSevenBit) {
    const Bytes data(16, 0x7F);
    const Bytes message = build({0x40, 0x01, 0x10}, data);
    ASSERT_EQ(message.size(), 26u);
    // The sum is 81 + 2032 = 2113, which leaves 65 modulo 128, so the checksum is 63 and the total
    // 2176 = 17 * 128.
    unsigned sum = 0x40 + 0x01 + 0x10 + 16 * 0x7F;
    EXPECT_EQ(message[24], (0u - sum) & 0x7F);
    EXPECT_EQ((sum + message[24]) % 128, 0u);
    EXPECT_EQ(message[25], 0xF7);
}

} // namespace
