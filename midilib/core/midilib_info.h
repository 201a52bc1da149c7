// The 172-byte MidiLibInfo block that ordinal 3 fills: little-endian words at fixed offsets.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace midilib {

inline constexpr std::size_t kInfoSize = 172;
inline constexpr std::size_t kInfoOffsetSize = 0;
inline constexpr std::size_t kInfoOffsetVersion = 2;
inline constexpr std::size_t kInfoOffsetOutputCount = 20;
inline constexpr std::size_t kInfoOffsetLowestCaller = 40;
inline constexpr std::size_t kInfoOffsetConfig = 42;
inline constexpr std::size_t kInfoConfigBytes = 80;
inline constexpr std::size_t kInfoOffsetThru = 170;

inline constexpr std::uint16_t kLibraryVersion = 0x0300;
inline constexpr std::uint16_t kLowestCallerVersion = 0x0225;

struct InfoValues {
    std::uint16_t outputCount;
    std::string config;
    bool thruOn;
};

// Writes as much of the block as fits; bytes the block does not define are zero.
void fillInfo(std::span<std::uint8_t> out, const InfoValues& values);

} // namespace midilib
