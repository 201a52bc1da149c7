/*
 * Tests the length and fixed bytes first, then the 7-bit range, then whether the body suits the
 * command. The parsed body is a view into the caller's bytes, which must outlive it.
 * isRolandDataRequest works apart from this and looks at neither checksum nor F7.
 */
#include "gsproto/gs_parse.h"

#include "gsproto/checksum.h"
#include "gsproto/gs_frame.h"

#include <algorithm>

namespace gsproto {
namespace {

constexpr std::size_t kRequestBodySize = 3;

bool bodyFits(std::uint8_t command, std::size_t bodySize) {
    if (command == kDataSet1) {
        return bodySize >= 1;
    }
    return command == kDataRequest1 && bodySize == kRequestBodySize;
}

} // namespace

std::optional<GsMessage> parseGsMessage(std::span<const std::uint8_t> message) {
    // The length is tested first, as the later indexing relies on it; eleven bytes leave one for
    // the body.
    if (message.size() < kDataSetOverhead + 1 || message.front() != kExclusiveStatus ||
        message.back() != kEndOfExclusive || message[1] != kRolandId || message[3] != kGsModelId) {
        return std::nullopt;
    }
    const auto inner = message.subspan(1, message.size() - 2);
    if (std::any_of(inner.begin(), inner.end(), [](std::uint8_t b) { return b > 0x7F; })) {
        return std::nullopt;
    }
    const std::uint8_t command = message[4];
    const auto body = message.subspan(kHeaderSize, message.size() - kDataSetOverhead);
    if (!bodyFits(command, body.size())) {
        return std::nullopt;
    }
    const GsAddress address{message[5], message[6], message[7]};
    // A wrong checksum does not reject the message; the caller must look at checksumGood.
    return GsMessage{message[2], command, address, body,
                     checksum(address, body) == message[message.size() - 2]};
}

// Needs a body of three bytes, which parseGsMessage ensures for data requests only.
std::uint32_t requestedSize(const GsMessage& request) {
    return addressNumber({request.body[0], request.body[1], request.body[2]});
}

bool isRolandDataRequest(std::span<const std::uint8_t> message) {
    if (message.size() < 5 || message[0] != kExclusiveStatus || message[1] != kRolandId) {
        return false;
    }
    // Each 00 moves the command one place on: after F0 41 10 00 2B it is at index 5, after F0 41
    // 10 42 at 4.
    std::size_t command = 4;
    while (command < message.size() && message[command - 1] == 0x00) {
        ++command;
    }
    return command < message.size() && message[command] == kDataRequest1;
}

} // namespace gsproto
