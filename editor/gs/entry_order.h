// Every entry of the patch that holds data, in the order the patch stream walks them.
#pragma once

#include <span>

namespace gs {

struct EntryKey {
    int number; // the head number of the entry
    int block;  // 0 for the global entries
};

// The 24 global entries, then each block's 40 1x entries, then each block's 40 2x entries.
std::span<const EntryKey> entriesInStreamOrder();

} // namespace gs
