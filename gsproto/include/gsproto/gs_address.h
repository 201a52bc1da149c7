// A place in the module's memory: three 7-bit bytes, most significant first.
#pragma once

#include <cstdint>

namespace gsproto {

struct GsAddress {
    std::uint8_t high;
    std::uint8_t middle;
    std::uint8_t low;
};

// The three bytes as one number, so that a run of bytes can be followed across the bytes of
// the address: 40 00 7F is followed by 40 01 00. Sizes of data requests count the same way.
constexpr std::uint32_t addressNumber(const GsAddress& address) {
    return (std::uint32_t{address.high} << 14) | (std::uint32_t{address.middle} << 7) | address.low;
}

constexpr GsAddress addressOf(std::uint32_t number) {
    return {static_cast<std::uint8_t>((number >> 14) & 0x7F),
            static_cast<std::uint8_t>((number >> 7) & 0x7F),
            static_cast<std::uint8_t>(number & 0x7F)};
}

} // namespace gsproto
