// The GS data request (RQ1) that asks the module for a run of its memory, and the data
// sets (DT1) it answers with.
#pragma once

#include "gsproto/gs_address.h"
#include "gsproto/gs_build.h"
#include "param_map.h"

#include <cstdint>
#include <span>
#include <vector>

namespace gs {

using gsproto::addressNumber;
using gsproto::addressOf;
using gsproto::buildDataRequest;

enum class AnswerKind {
    Unrelated,   // not a GS data set of this device: input the read does not wait for
    BadChecksum, // a data set of this device whose checksum does not match
    DataSet,
};

struct DataSetAnswer {
    AnswerKind kind = AnswerKind::Unrelated;
    std::uint32_t address = 0;
    std::vector<std::uint8_t> data;
};

DataSetAnswer readDataSet(std::span<const std::uint8_t> message, std::uint8_t deviceId);

} // namespace gs
