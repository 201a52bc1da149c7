/*
 * Builds the whole block in a zeroed array and copies as much of it as the caller's span holds;
 * bytes of a longer span beyond the block stay untouched.
 */
#include "core/midilib_info.h"

#include <algorithm>
#include <array>

namespace midilib {

namespace {

void putWord(std::array<std::uint8_t, kInfoSize>& block, std::size_t offset, std::uint16_t value) {
    // Low byte first on any machine: 0x0225 is stored as 25 02.
    block[offset] = static_cast<std::uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

} // namespace

void fillInfo(std::span<std::uint8_t> out, const InfoValues& values) {
    std::array<std::uint8_t, kInfoSize> block{};
    putWord(block, kInfoOffsetSize, static_cast<std::uint16_t>(kInfoSize));
    putWord(block, kInfoOffsetVersion, kLibraryVersion);
    putWord(block, kInfoOffsetOutputCount, values.outputCount);
    putWord(block, kInfoOffsetLowestCaller, kLowestCallerVersion);
    // At most 79 characters are copied, so a zero byte always follows the text.
    const std::size_t length = std::min(values.config.size(), kInfoConfigBytes - 1);
    std::copy_n(values.config.begin(), length, block.begin() + kInfoOffsetConfig);
    putWord(block, kInfoOffsetThru, values.thruOn ? 1 : 0);
    std::copy_n(block.begin(), std::min(out.size(), block.size()), out.begin());
}

} // namespace midilib
