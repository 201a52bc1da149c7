/*
 * Both kinds of message go through writeMessage, which lays the bytes down in order and takes the
 * checksum over address and body alone. The build functions size a vector exactly and let it be
 * filled; writeDataSet fills memory the caller owns.
 */
#include "gsproto/gs_build.h"

#include "gsproto/checksum.h"
#include "gsproto/gs_frame.h"

#include <algorithm>

namespace gsproto {
namespace {

// `out` must have room for the body and ten bytes more, and the body must already be 7-bit, since
// it is copied unchanged.
std::size_t writeMessage(std::span<std::uint8_t> out, std::uint8_t deviceId, std::uint8_t command,
                         const GsAddress& address, std::span<const std::uint8_t> body) {
    auto at = out.begin();
    for (std::uint8_t byte : {kExclusiveStatus, kRolandId, deviceId, kGsModelId, command,
                              address.high, address.middle, address.low}) {
        *at++ = byte;
    }
    at = std::copy(body.begin(), body.end(), at);
    *at++ = checksum(address, body);
    *at++ = kEndOfExclusive;
    return static_cast<std::size_t>(at - out.begin());
}

} // namespace

std::size_t writeDataSet(std::span<std::uint8_t> out, std::uint8_t deviceId,
                         const GsAddress& address, std::span<const std::uint8_t> data) {
    return writeMessage(out, deviceId, kDataSet1, address, data);
}

std::vector<std::uint8_t> buildDataSet(std::uint8_t deviceId, const GsAddress& address,
                                       std::span<const std::uint8_t> data) {
    std::vector<std::uint8_t> message(data.size() + kDataSetOverhead);
    writeDataSet(message, deviceId, address, data);
    return message;
}

std::vector<std::uint8_t> buildDataRequest(std::uint8_t deviceId, const GsAddress& address,
                                           std::uint32_t size) {
    // Only the low 21 bits of the size survive the split into 7-bit bytes: 0x80 becomes 00 01 00.
    const GsAddress sizeBytes = addressOf(size);
    const std::uint8_t body[] = {sizeBytes.high, sizeBytes.middle, sizeBytes.low};
    std::vector<std::uint8_t> message(kDataRequestSize);
    writeMessage(message, deviceId, kDataRequest1, address, body);
    return message;
}

} // namespace gsproto
