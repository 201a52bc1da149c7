/*
 * Builds the Roland GS message that asks a device for data and takes apart the data set it answers
 * with. Both carry a three-byte address and a checksum before the closing F7. An answer is checked
 * for its frame, then for 7-bit bytes, then for its checksum, and its address and data are filled
 * in after all three have passed.
 */
#include "data_request.h"

#include "gs_message.h"

namespace gs {
namespace {

constexpr std::uint8_t kRoland = 0x41;
constexpr std::uint8_t kGsModel = 0x42;
constexpr std::uint8_t kDataRequest = 0x11;
constexpr std::uint8_t kDataSet = 0x12;
// F0, maker, device, model, command, three address bytes ... checksum, F7.
constexpr std::size_t kHeaderSize = 8;
// Header, one data byte, checksum and F7: 8 + 1 + 2 = 11 bytes.
constexpr std::size_t kShortestDataSet = kHeaderSize + 1 + 2;

} // namespace

std::vector<std::uint8_t> buildDataRequest(std::uint8_t deviceId, const GsAddress& address,
                                           std::uint32_t size) {
    // The size travels in the same three-byte form as an address.
    const GsAddress sizeBytes = addressOf(size);
    std::vector<std::uint8_t> message = {
        0xF0,           kRoland,     deviceId,       kGsModel,         kDataRequest, address.high,
        address.middle, address.low, sizeBytes.high, sizeBytes.middle, sizeBytes.low};
    // In a request the size stands where a data set has its data, so the checksum covers it.
    const std::uint8_t sizeData[] = {sizeBytes.high, sizeBytes.middle, sizeBytes.low};
    message.push_back(gsChecksum(address, sizeData));
    message.push_back(0xF7);
    return message;
}

DataSetAnswer readDataSet(std::span<const std::uint8_t> message, std::uint8_t deviceId) {
    DataSetAnswer answer;
    // The length is tested first, which makes the fixed positions below valid to read.
    if (message.size() < kShortestDataSet || message[0] != 0xF0 || message[1] != kRoland ||
        message[2] != deviceId || message[3] != kGsModel || message[4] != kDataSet ||
        message.back() != 0xF7) {
        return answer;
    }
    // Skips the F0 and the F7; a status byte anywhere between them means this is not one whole
    // message.
    for (std::uint8_t byte : message.subspan(1, message.size() - 2)) {
        if (byte > 0x7F) {
            return answer;
        }
    }
    const GsAddress address{message[5], message[6], message[7]};
    // Leaves out the checksum and the F7: an 11-byte message gives 11 - 8 - 2 = 1 data byte.
    const auto data = message.subspan(kHeaderSize, message.size() - kHeaderSize - 2);
    if (gsChecksum(address, data) != message[message.size() - 2]) {
        answer.kind = AnswerKind::BadChecksum;
        return answer;
    }
    answer.kind = AnswerKind::DataSet;
    answer.address = addressNumber(address);
    answer.data.assign(data.begin(), data.end());
    return answer;
}

} // namespace gs
