// The bytes that frame a Roland GS System Exclusive message:
// F0 41 dev 42 cmd, three address bytes, the body, checksum, F7.
#pragma once

#include <cstddef>
#include <cstdint>

namespace gsproto {

constexpr std::uint8_t kExclusiveStatus = 0xF0;
constexpr std::uint8_t kEndOfExclusive = 0xF7;
constexpr std::uint8_t kRolandId = 0x41;
constexpr std::uint8_t kGsModelId = 0x42;
constexpr std::uint8_t kDataRequest1 = 0x11; // RQ1
constexpr std::uint8_t kDataSet1 = 0x12;     // DT1

// F0, maker, device, model, command and the three address bytes.
constexpr std::size_t kHeaderSize = 8;
// The header, the checksum and F7 around the data of a data set.
constexpr std::size_t kDataSetOverhead = kHeaderSize + 2;
// The header, three size bytes, the checksum and F7.
constexpr std::size_t kDataRequestSize = kHeaderSize + 3 + 2;

} // namespace gsproto
