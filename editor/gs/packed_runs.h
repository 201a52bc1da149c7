// The whole patch as data sets that each carry a run of consecutive addresses, for modules
// that take longer messages: a few hundred messages in place of nearly two thousand.
#pragma once

#include "patch_store.h"

#include <cstdint>
#include <vector>

namespace gs {

struct PackedRun {
    GsAddress address;
    std::vector<std::uint8_t> bytes;
};

// The runs, in patch stream order, that bring a module from its GS reset to the patch's
// current state, as the per-parameter stream does. A run begins and ends with an entry whose
// current bytes differ from its defaults; the unchanged entries it spans carry their
// defaults, which the module holds after the reset, unless writing them acts on other
// parameters (a Part's rhythm mode): such an entry ends a run.
std::vector<PackedRun> packedRuns(PatchStore& store);

} // namespace gs
