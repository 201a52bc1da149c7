/*
 * Sorts an incoming message for a waiting read. The device ID is compared before the checksum, so
 * a damaged data set counts as BadChecksum only when it carries this device's ID; address and data
 * are filled in for DataSet alone.
 */
#include "data_request.h"

#include "gsproto/gs_frame.h"
#include "gsproto/gs_parse.h"

namespace gs {

DataSetAnswer readDataSet(std::span<const std::uint8_t> message, std::uint8_t deviceId) {
    DataSetAnswer answer;
    const auto parsed = gsproto::parseGsMessage(message);
    if (!parsed || parsed->command != gsproto::kDataSet1 || parsed->deviceId != deviceId) {
        return answer;
    }
    if (!parsed->checksumGood) {
        answer.kind = AnswerKind::BadChecksum;
        return answer;
    }
    answer.kind = AnswerKind::DataSet;
    answer.address = addressNumber(parsed->address);
    answer.data.assign(parsed->body.begin(), parsed->body.end());
    return answer;
}

} // namespace gs
