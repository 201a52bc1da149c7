// Reading a GS message back: which command, for which device, at which address, and whether
// its checksum holds. Every reader of GS messages takes them through here.
#pragma once

#include "gsproto/gs_address.h"

#include <cstdint>
#include <optional>
#include <span>

namespace gsproto {

struct GsMessage {
    std::uint8_t deviceId;
    std::uint8_t command; // kDataSet1 or kDataRequest1
    GsAddress address;
    // A data set's data (at least one byte), or a data request's three size bytes.
    std::span<const std::uint8_t> body;
    bool checksumGood;
};

// A whole message from F0 to F7 with only 7-bit bytes between them; empty when it is not a
// GS data set or data request.
std::optional<GsMessage> parseGsMessage(std::span<const std::uint8_t> message);

// The size a data request asks for.
std::uint32_t requestedSize(const GsMessage& request);

// A Roland data request (RQ1) for any model: one-byte model IDs, and the longer ones that
// start with 00.
bool isRolandDataRequest(std::span<const std::uint8_t> message);

} // namespace gsproto
