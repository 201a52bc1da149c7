#include "packed_runs.h"

#include "gs_message.h"
#include "patch_engine.h"

#include <algorithm>

namespace gs {
namespace {

// Writing these sets other parameters as well, even with the value the module already has.
// The effect macros need no row: each follows a gap in the map, so no run spans one.
struct SideEffectAddress {
    std::uint8_t middle;
    std::uint8_t middleMask; // 0xF0 for a Part's address: any block
    std::uint8_t low;
};

constexpr SideEffectAddress kSideEffects[] = {
    {0x10, 0xF0, 0x15}, // use for rhythm part
};

bool hasSideEffects(const GsAddress& address) {
    return std::ranges::any_of(kSideEffects, [&](const SideEffectAddress& s) {
        return (address.middle & s.middleMask) == s.middle && address.low == s.low;
    });
}

int addressValue(const GsAddress& address) {
    return (address.high << 14) | (address.middle << 7) | address.low;
}

class RunBuilder {
public:
    void add(const ParamEntry& entry) {
        const bool changed = !std::ranges::equal(entry.current, entry.defaults);
        const bool follows = open_ && addressValue(entry.address) == nextAddress_ &&
                             run_.bytes.size() + entry.current.size() <= kMaxDataBytes;
        if (follows && (changed || !hasSideEffects(entry.address))) {
            run_.bytes.insert(run_.bytes.end(), entry.current.begin(), entry.current.end());
        } else {
            close();
            if (!changed) {
                return;
            }
            open_ = true;
            run_ = {entry.address, {entry.current.begin(), entry.current.end()}};
        }
        nextAddress_ = addressValue(entry.address) + static_cast<int>(entry.current.size());
        if (changed) {
            changedLength_ = run_.bytes.size();
        }
    }

    void close() {
        if (open_) {
            run_.bytes.resize(changedLength_);
            runs_.push_back(std::move(run_));
        }
        open_ = false;
    }

    std::vector<PackedRun> take() {
        close();
        return std::move(runs_);
    }

private:
    std::vector<PackedRun> runs_;
    PackedRun run_;
    bool open_ = false;
    int nextAddress_ = 0;
    std::size_t changedLength_ = 0;
};

} // namespace

std::vector<PackedRun> packedRuns(PatchStore& store) {
    RunBuilder builder;
    forEachInStreamOrder([&](int number, int block) {
        const ParamEntry entry = lookupParam(store, number, block);
        if (entry.size > 0 && entry.isHead && number != kParamGsReset) {
            builder.add(entry);
        }
    });
    return builder.take();
}

} // namespace gs
