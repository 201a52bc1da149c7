// Building the two GS messages: the data set (DT1) and the data request (RQ1).
#pragma once

#include "gsproto/gs_address.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace gsproto {

// Writes F0 41 dev 42 12, the address, the data, the checksum and F7 to the front of `out`,
// which holds at least data.size() + kDataSetOverhead bytes; returns the bytes written.
std::size_t writeDataSet(std::span<std::uint8_t> out, std::uint8_t deviceId,
                         const GsAddress& address, std::span<const std::uint8_t> data);

std::vector<std::uint8_t> buildDataSet(std::uint8_t deviceId, const GsAddress& address,
                                       std::span<const std::uint8_t> data);

// F0 41 dev 42 11, the address, the size as three 7-bit bytes, the checksum, F7.
std::vector<std::uint8_t> buildDataRequest(std::uint8_t deviceId, const GsAddress& address,
                                           std::uint32_t size);

} // namespace gsproto
