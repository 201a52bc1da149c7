// Taking a GS data-set message into the patch as the module would: every byte whose address
// is a byte of the patch is stored, so one message may fill many consecutive addresses, and
// a data set of 00 to 40 00 7F (the GS reset) brings the whole patch to its defaults.
#pragma once

#include "patch_store.h"

#include <cstdint>
#include <span>

namespace gs {

enum class DataSetOutcome {
    Applied,      // at least one byte of the patch was stored, or it was the GS reset
    NotGsDataSet, // another maker, another model, another command, or too short
    OtherDevice,  // a GS data set for another device ID
    BadChecksum,
    OutsidePatch, // no byte of it lands in the patch
};

// `message` runs from F0 to F7 inclusive.
DataSetOutcome receiveDataSet(PatchStore& store, std::span<const std::uint8_t> message);

} // namespace gs
