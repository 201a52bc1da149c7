/*
 * Compares patches by their current bytes alone, and sends or words the entries found. The walk in
 * stream order gives the keys, and each key is looked up again in a copy, since lookupParam needs
 * a store it may change.
 */
#include "patch_difference.h"

#include "gs_message.h"
#include "message_words.h"
#include "param_numbers.h"

#include <algorithm>

namespace gs {

std::vector<EntryKey> differingEntries(const PatchStore& from, const PatchStore& to) {
    PatchStore left = from;
    PatchStore right = to;
    std::vector<EntryKey> keys;
    for (const EntryKey& key : entriesInStreamOrder()) {
        if (key.number == kParamGsReset) {
            continue;
        }
        const ParamEntry a = lookupParam(left, key.number, key.block);
        const ParamEntry b = lookupParam(right, key.number, key.block);
        // Both spans come from the same key, so b is as long as a, which this form of equal relies
        // on.
        if (!std::equal(a.current.begin(), a.current.end(), b.current.begin())) {
            keys.push_back(key);
        }
    }
    return keys;
}

EntryWords describeEntry(const PatchStore& store, EntryKey key) {
    PatchStore copy = store;
    const ParamEntry entry = lookupParam(copy, key.number, key.block);
    const DataSetMessage message = buildDataSetMessage(copy.deviceId, entry.address, entry.current);
    const std::string words = describeGsMessage(message.view(), copy);
    const std::string::size_type equals = words.find(" = ");
    if (equals == std::string::npos) {
        return {words, {}};
    }
    // Cuts at the first " = ": "Part 1 Volume = 100" gives "Part 1 Volume" and "100".
    return {words.substr(0, equals), words.substr(equals + 3)};
}

int sendDifferences(const PatchStore& from, const PatchStore& to, Transmission& transmission,
                    bool portHeld) {
    PatchStore target = to;
    const std::vector<EntryKey> keys = differingEntries(from, to);
    for (const EntryKey& key : keys) {
        const ParamEntry entry = lookupParam(target, key.number, key.block);
        // Forced, because an entry that returns to its default would otherwise be skipped and the
        // module would keep the old value.
        transmission.sendEntry({target.deviceId, entry.address, entry.defaults, entry.current},
                               portHeld, false, true);
    }
    return static_cast<int>(keys.size());
}

} // namespace gs
