// GS messages as tests write them into streams and files: a data set by address, GM System
// On (another maker's message), and messages joined into one stream.
#pragma once

#include "gs/gs_message.h"

#include <cstdint>
#include <vector>

namespace test_support {

inline const std::vector<std::uint8_t> kGmOn = {0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7};

inline std::vector<std::uint8_t>
dataSet(gs::GsAddress address, const std::vector<std::uint8_t>& data, std::uint8_t device = 0x10) {
    const auto message = gs::buildDataSetMessage(device, address, data);
    return {message.view().begin(), message.view().end()};
}

inline std::vector<std::uint8_t> joined(const std::vector<std::vector<std::uint8_t>>& parts) {
    std::vector<std::uint8_t> out;
    for (const auto& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

} // namespace test_support
