// The GS data request (RQ1) that asks the module for a run of its memory, and the data
// sets (DT1) it answers with.
#pragma once

#include "param_map.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gs {

// The three 7-bit address bytes as one number, so that a run of bytes can be followed
// across the bytes of the address.
constexpr std::uint32_t addressNumber(const GsAddress& address) {
    return (std::uint32_t{address.high} << 14) | (std::uint32_t{address.middle} << 7) | address.low;
}
constexpr GsAddress addressOf(std::uint32_t number) {
    return {static_cast<std::uint8_t>((number >> 14) & 0x7F),
            static_cast<std::uint8_t>((number >> 7) & 0x7F),
            static_cast<std::uint8_t>(number & 0x7F)};
}

// F0 41 dev 42 11, the address, the size as three 7-bit bytes, checksum, F7.
std::vector<std::uint8_t> buildDataRequest(std::uint8_t deviceId, const GsAddress& address,
                                           std::uint32_t size);

enum class AnswerKind {
    Unrelated,   // not a GS data set of this device: input the read does not wait for
    BadChecksum, // a data set of this device whose checksum does not match
    DataSet,
};

struct DataSetAnswer {
    AnswerKind kind = AnswerKind::Unrelated;
    std::uint32_t address = 0;
    std::vector<std::uint8_t> data;
};

DataSetAnswer readDataSet(std::span<const std::uint8_t> message, std::uint8_t deviceId);

} // namespace gs
