// The patch held in memory: a default and a current copy of every data byte.
#pragma once

#include "param_map.h"

#include <array>
#include <cstdint>
#include <span>

namespace gs {

using PartRecord = std::array<std::uint8_t, kPartRecordSize>;

struct PatchStore {
    std::array<SystemEntry, kSystemEntryCount> system = kSystemEntries;
    std::array<PartRecord, kBlockCount> parts{};
    std::array<char, 17> patchName{};
    std::uint8_t deviceId = kDeviceId;
};

// Makes the Part records ready: the template in every block, each block receiving on the
// channel of its own Part number, block 0 (Part 10) a rhythm Part.
void initPatchDefaults(PatchStore& store);

// One parameter's place in the store. Size 0 means the number names nothing.
struct ParamEntry {
    int size = 0;
    GsAddress address{};
    std::span<std::uint8_t> defaults;
    std::span<std::uint8_t> current;
    bool isHead = false;
};

// The entry of `number` for Part `block` (ignored for global numbers).
ParamEntry lookupParam(PatchStore& store, int number, int block);

} // namespace gs
