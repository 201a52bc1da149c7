/*
 * Builds a complete data-set message in a fixed array, with the checksum computed over the same
 * bytes it copies.
 */
#include "gs_message.h"

#include <algorithm>

namespace gs {

std::uint8_t gsChecksum(const GsAddress& address, std::span<const std::uint8_t> data) {
    unsigned sum = address.high + address.middle + address.low;
    for (std::uint8_t byte : data) {
        sum += byte;
    }
    // 40 00 7F with data 00 sums to BF, and the negated sum masked to 7 bits is 41.
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

DataSetMessage buildDataSetMessage(std::uint8_t deviceId, const GsAddress& address,
                                   std::span<const std::uint8_t> data) {
    DataSetMessage message;
    // Data beyond 128 bytes is cut off, which keeps the writes inside the array.
    const std::size_t size = std::min(data.size(), kMaxDataBytes);
    auto out = message.bytes.begin();
    for (std::uint8_t byte : {std::uint8_t{0xF0}, std::uint8_t{0x41}, deviceId, std::uint8_t{0x42},
                              std::uint8_t{0x12}, address.high, address.middle, address.low}) {
        *out++ = byte;
    }
    out = std::copy_n(data.begin(), size, out);
    *out++ = gsChecksum(address, data.first(size));
    *out++ = 0xF7;
    message.length = size + kMessageOverhead;
    return message;
}

} // namespace gs
