#include "data_request.h"

namespace gs {
namespace {

constexpr std::uint8_t kRoland = 0x41;
constexpr std::uint8_t kGsModel = 0x42;
constexpr std::uint8_t kDataRequest = 0x11;
constexpr std::uint8_t kDataSet = 0x12;
// F0, maker, device, model, command, three address bytes ... checksum, F7.
constexpr std::size_t kHeaderSize = 8;
constexpr std::size_t kShortestDataSet = kHeaderSize + 1 + 2;

std::uint8_t checksumOf(std::span<const std::uint8_t> bytes) {
    unsigned sum = 0;
    for (std::uint8_t byte : bytes) {
        sum += byte;
    }
    return static_cast<std::uint8_t>((0u - sum) & 0x7F);
}

} // namespace

std::vector<std::uint8_t> buildDataRequest(std::uint8_t deviceId, const GsAddress& address,
                                           std::uint32_t size) {
    const GsAddress sizeBytes = addressOf(size);
    std::vector<std::uint8_t> message = {
        0xF0,           kRoland,     deviceId,       kGsModel,         kDataRequest, address.high,
        address.middle, address.low, sizeBytes.high, sizeBytes.middle, sizeBytes.low};
    message.push_back(checksumOf(std::span(message).subspan(5)));
    message.push_back(0xF7);
    return message;
}

DataSetAnswer readDataSet(std::span<const std::uint8_t> message, std::uint8_t deviceId) {
    DataSetAnswer answer;
    if (message.size() < kShortestDataSet || message[0] != 0xF0 || message[1] != kRoland ||
        message[2] != deviceId || message[3] != kGsModel || message[4] != kDataSet ||
        message.back() != 0xF7) {
        return answer;
    }
    const auto summed = message.subspan(5, message.size() - 7);
    for (std::uint8_t byte : message.subspan(1, message.size() - 2)) {
        if (byte > 0x7F) {
            return answer;
        }
    }
    if (checksumOf(summed) != message[message.size() - 2]) {
        answer.kind = AnswerKind::BadChecksum;
        return answer;
    }
    answer.kind = AnswerKind::DataSet;
    answer.address = addressNumber({message[5], message[6], message[7]});
    answer.data.assign(message.begin() + kHeaderSize, message.end() - 2);
    return answer;
}

} // namespace gs
