/*
 * Lists the differing entries of two patches in stream order, with both values.
 */
#include "compare_lines.h"

#include "gs/patch_difference.h"

namespace library {

std::vector<CompareLine> compareLines(const gs::PatchStore& left, const gs::PatchStore& right) {
    std::vector<CompareLine> lines;
    for (const gs::EntryKey& key : gs::differingEntries(left, right)) {
        // The name comes from the left patch; the right adds its value.
        const gs::EntryWords from = gs::describeEntry(left, key);
        lines.push_back({from.name, from.value, gs::describeEntry(right, key).value});
    }
    return lines;
}

} // namespace library
