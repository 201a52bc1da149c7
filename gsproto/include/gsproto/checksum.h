// The Roland checksum: the two's complement of the sum of address and body, kept to 7 bits,
// so that address, body and checksum together sum to a multiple of 128.
#pragma once

#include "gsproto/gs_address.h"

#include <cstdint>
#include <span>

namespace gsproto {

std::uint8_t checksum(const GsAddress& address, std::span<const std::uint8_t> body);

} // namespace gsproto
