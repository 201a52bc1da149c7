/*
 * Stores a received data set in the patch byte by byte. A sorted map from linear address to
 * parameter, block and offset is built once from a default patch; each byte of a message is then
 * looked up there and written through lookupParam into the caller's store.
 */
#include "data_set_receiver.h"

#include "entry_order.h"
#include "gsproto/gs_frame.h"
#include "gsproto/gs_parse.h"
#include "patch_engine.h"

#include <algorithm>
#include <vector>

namespace gs {
namespace {

// Addresses count in 7-bit digits: 40 00 7F is followed by 40 01 00.
int linearAddress(std::uint8_t high, std::uint8_t middle, std::uint8_t low) {
    // Seven bits per digit make neighbouring addresses differ by one: 40 00 7F gives 1048576 + 127
    // = 1048703, and 40 01 00 gives 1048576 + 128 = 1048704.
    return (high << 14) | (middle << 7) | low;
}

struct AddressedByte {
    int address;
    int number;
    int block;
    int offset;
};

// The local store serves only to ask for addresses and sizes. The map keeps numbers and no
// references into it, so it stays valid after the store is gone, and it fits any PatchStore.
std::vector<AddressedByte> buildAddressMap() {
    PatchStore store;
    initPatchDefaults(store);
    std::vector<AddressedByte> map;
    for (const EntryKey& key : entriesInStreamOrder()) {
        const ParamEntry entry = lookupParam(store, key.number, key.block);
        const int base = linearAddress(entry.address.high, entry.address.middle, entry.address.low);
        for (int i = 0; i < entry.size; ++i) {
            map.push_back({base + i, key.number, key.block, i});
        }
    }
    // findByte searches by halving, which needs ascending addresses; the stream order does not
    // promise them.
    std::sort(map.begin(), map.end(),
              [](const AddressedByte& a, const AddressedByte& b) { return a.address < b.address; });
    return map;
}

const AddressedByte* findByte(int address) {
    static const std::vector<AddressedByte> map = buildAddressMap();
    const auto found = std::lower_bound(
        map.begin(), map.end(), address,
        [](const AddressedByte& entry, int wanted) { return entry.address < wanted; });
    return found != map.end() && found->address == address ? &*found : nullptr;
}

void resetToDefaults(PatchStore& store) {
    PatchOpIo io;
    patchOp(store, PatchOp::ResetToDefaults, kAllParams, 0, io);
}

} // namespace

// The checks run from format to device to checksum, and the patch is untouched until all have
// passed. Bytes without a place in the patch are skipped while the rest are still stored.
DataSetOutcome receiveDataSet(PatchStore& store, std::span<const std::uint8_t> message) {
    const auto parsed = gsproto::parseGsMessage(message);
    if (!parsed || parsed->command != gsproto::kDataSet1) {
        return DataSetOutcome::NotGsDataSet;
    }
    if (parsed->deviceId != store.deviceId) {
        return DataSetOutcome::OtherDevice;
    }
    if (!parsed->checksumGood) {
        return DataSetOutcome::BadChecksum;
    }
    const GsAddress address = parsed->address;
    const auto data = parsed->body;
    const int resetAddress = linearAddress(kAddressHigh, 0x00, 0x7F);
    const int base = linearAddress(address.high, address.middle, address.low);
    bool applied = false;
    for (std::size_t i = 0; i < data.size(); ++i) {
        const int at = base + static_cast<int>(i);
        if (at == resetAddress) {
            // Other values there switch modes of later modules that this patch does not hold.
            if (data[i] == 0) {
                // Bytes that follow in the same message are stored over the fresh defaults, and
                // values stored before it are reset.
                resetToDefaults(store);
                applied = true;
            }
            continue;
        }
        if (const AddressedByte* target = findByte(at)) {
            lookupParam(store, target->number, target->block).current[target->offset] = data[i];
            applied = true;
        }
    }
    return applied ? DataSetOutcome::Applied : DataSetOutcome::OutsidePatch;
}

} // namespace gs
