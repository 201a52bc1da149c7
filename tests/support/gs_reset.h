// The GS reset as the module receives it, for tests that look for it among the bytes sent.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace test_support {

inline constexpr std::array<std::uint8_t, 11> kGsResetBytes = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                                               0x00, 0x7F, 0x00, 0x41, 0xF7};
// As the capture file writes it.
inline constexpr const char* kGsResetHex = "F0 41 10 42 12 40 00 7F 00 41 F7";

inline std::vector<std::uint8_t> gsReset() {
    return {kGsResetBytes.begin(), kGsResetBytes.end()};
}

} // namespace test_support
