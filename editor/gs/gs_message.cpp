/*
 * Builds a data-set message in a fixed array. Data beyond kMaxDataBytes is cut off so that the
 * frame fits the array, and length marks the part in use.
 */
#include "gs_message.h"

#include "gsproto/gs_build.h"

#include <algorithm>

namespace gs {

DataSetMessage buildDataSetMessage(std::uint8_t deviceId, const GsAddress& address,
                                   std::span<const std::uint8_t> data) {
    DataSetMessage message;
    message.length = gsproto::writeDataSet(message.bytes, deviceId, address,
                                           data.first(std::min(data.size(), kMaxDataBytes)));
    return message;
}

} // namespace gs
