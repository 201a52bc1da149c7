// The GS data-set message (DT1) that carries one map entry to the module.
#pragma once

#include "gsproto/gs_frame.h"
#include "param_map.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace gs {

constexpr std::size_t kMessageOverhead = gsproto::kDataSetOverhead;
// What a GS module takes in one data-set message; one map entry carries at most 16.
constexpr std::size_t kMaxDataBytes = 128;
constexpr std::size_t kMaxMessageSize = kMaxDataBytes + kMessageOverhead;

struct DataSetMessage {
    std::array<std::uint8_t, kMaxMessageSize> bytes{};
    std::size_t length = 0;

    std::span<const std::uint8_t> view() const { return std::span(bytes).first(length); }
};

// F0 41 dev 42 12, address, data (1 to kMaxDataBytes bytes), checksum, F7.
DataSetMessage buildDataSetMessage(std::uint8_t deviceId, const GsAddress& address,
                                   std::span<const std::uint8_t> data);

} // namespace gs
