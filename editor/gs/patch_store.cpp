/*
 * Sets up the Part records and turns a number and block into views of the stored bytes. Both rest
 * on the param_map tables: the template gives a record's contents, the descriptors its addresses
 * and offsets. The spans lookupParam returns point into the store, so writing through them changes
 * the patch.
 */
#include "patch_store.h"

namespace gs {
namespace {

// Fits one-byte parameters only, where the current byte directly follows the default. Setting both
// keeps the value from counting as a change.
void setBothCopies(PartRecord& record, int number, std::uint8_t value) {
    const int offset = partRecordOffset(entryIndexOf(number).partDescriptor);
    record[offset] = value;
    record[offset + 1] = value;
}

} // namespace

void initPatchDefaults(PatchStore& store) {
    for (int block = 0; block < kBlockCount; ++block) {
        PartRecord& record = store.parts[block];
        record = kPartTemplate;
        // Block 0 is Part 10 and gets channel byte 9; block 1 gets 0 and block 10 gets 10.
        setBothCopies(record, kParamReceiveChannel,
                      static_cast<std::uint8_t>(blockToPart(block) - 1));
    }
    // Follows the loop, which would overwrite these with the template's 1 and 0.
    setBothCopies(store.parts[0], kParamAssignMode, 0);
    setBothCopies(store.parts[0], kParamPartType, 1);
    store.deviceId = kDeviceId;
}

ParamEntry lookupParam(PatchStore& store, int number, int block) {
    const EntryIndex index = entryIndexOf(number);
    ParamEntry entry;
    entry.isHead = index.isHead;
    if (index.systemEntry >= 0) {
        SystemEntry& system = store.system[index.systemEntry];
        entry.size = system.size;
        entry.address = {kAddressHigh, system.addressMiddle, system.addressLow};
        entry.defaults = std::span(system.defaults).first(system.size);
        entry.current = std::span(system.current).first(system.size);
    } else if (index.partDescriptor >= 0 && block >= 0 && block < kBlockCount) {
        const PartDescriptor& descriptor = kPartDescriptors[index.partDescriptor];
        const int offset = partRecordOffset(index.partDescriptor);
        entry.size = descriptor.size;
        // Blocks 0 to 15 turn 0x10 into 0x10 to 0x1F and 0x20 into 0x20 to 0x2F, so the pages
        // never overlap.
        entry.address = {kAddressHigh, static_cast<std::uint8_t>(descriptor.addressMiddle + block),
                         descriptor.addressLow};
        entry.defaults = std::span(store.parts[block]).subspan(offset, descriptor.size);
        entry.current =
            std::span(store.parts[block]).subspan(offset + descriptor.size, descriptor.size);
    }
    return entry;
}

} // namespace gs
