/*
 * Adds up address and body unsigned and negates the sum, keeping its low 7 bits.
 */
#include "gsproto/checksum.h"

namespace gsproto {

std::uint8_t checksum(const GsAddress& address, std::span<const std::uint8_t> body) {
    unsigned sum = address.high + address.middle + address.low;
    for (std::uint8_t byte : body) {
        sum += byte;
    }
    // For address 40 00 7F and body 00 the sum is BF, which gives 41.
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

} // namespace gsproto
