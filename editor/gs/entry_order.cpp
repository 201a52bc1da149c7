/*
 * Lists the keys of the entries that hold data, globals first, and keeps the list in a static
 * vector, so the returned span stays valid between calls.
 */
#include "entry_order.h"

#include "param_map.h"
#include "param_numbers.h"

#include <vector>

namespace gs {
namespace {

bool hasData(int number) {
    const EntryIndex index = entryIndexOf(number);
    return index.isHead && (index.systemEntry >= 0 || index.partDescriptor >= 0);
}

std::vector<EntryKey> walk() {
    std::vector<EntryKey> keys;
    for (int n = 0; n < kFirstPartParam; ++n) {
        if (hasData(n)) {
            keys.push_back({n, 0});
        }
    }
    // The blocks are walked twice, so the first range of part numbers is complete for every block
    // before the matrix numbers begin.
    for (int first : {kFirstPartParam, kFirstMatrixParam}) {
        const int last = first == kFirstPartParam ? kFirstMatrixParam : kParamCount;
        for (int b = 0; b < kBlockCount; ++b) {
            for (int n = first; n < last; ++n) {
                if (hasData(n)) {
                    keys.push_back({n, b});
                }
            }
        }
    }
    return keys;
}

} // namespace

std::span<const EntryKey> entriesInStreamOrder() {
    static const std::vector<EntryKey> keys = walk();
    return keys;
}

} // namespace gs
