/*
 * Checks the binary layout of the information block and the text of a capture line. The block is
 * filled with a marker value first, so bytes that fillInfo() wrote can be told from bytes it left
 * alone.
 */
#include "core/capture_source.h"
#include "core/midilib_info.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace midilib {
namespace {

std::uint16_t wordAt(const std::array<std::uint8_t, 172>& block, std::size_t offset) {
    // The low byte comes first: 25 02 reads as 0x0225.
    return static_cast<std::uint16_t>(block[offset] | (block[offset + 1] << 8));
}

TEST(MidiLibInfo, FieldsAtTheirOffsets) {
    std::array<std::uint8_t, 172> block;
    block.fill(0xCC);
    fillInfo(block, {3, "D0+1+2,0", true});
    EXPECT_GE(wordAt(block, 2), 0x0225);
    EXPECT_EQ(wordAt(block, 20), 3);
    EXPECT_LE(wordAt(block, 40), 0x0225);
    EXPECT_STREQ(reinterpret_cast<const char*>(&block[42]), "D0+1+2,0");
    EXPECT_NE(wordAt(block, 170), 0);
    // The same block is filled again, so the word at 170, nonzero a moment ago, has to be written
    // back to 0 and not merely skipped.
    fillInfo(block, {0, "D,65535", false});
    EXPECT_EQ(wordAt(block, 170), 0);
    // The text starts at 42 and takes 80 bytes, so 42 + 79 = 121 is its last one.
    EXPECT_EQ(block[42 + 79], 0) << "the text field ends in a zero";
}

TEST(MidiLibInfo, AShortBufferGetsOnlyWhatFits) {
    std::array<std::uint8_t, 24> small;
    small.fill(0xCC);
    // 22 bytes end just after the word at offset 20. Byte 22 lies in the array but outside the
    // span, so it must keep its marker.
    fillInfo(std::span(small).first(22), {5, "D0,65535", false});
    EXPECT_EQ(small[20], 5);
    EXPECT_EQ(small[22], 0xCC);
}

TEST(CaptureLine, MicrosecondsThenHexBytes) {
    const std::uint8_t message[] = {0xF0, 0x41, 0x0A, 0xF7};
    // 0x0A shows that a small value still gets two digits.
    EXPECT_EQ(captureLine(1234567, message), "1234567 F0 41 0A F7\n");
}

} // namespace
} // namespace midilib
