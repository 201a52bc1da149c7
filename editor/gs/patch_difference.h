// Where two patches differ, entry by entry: what a send by differences carries, and what
// a comparison tells the user in the words of the MIDI Monitor.
#pragma once

#include "entry_order.h"
#include "patch_store.h"
#include "transmission.h"

#include <string>
#include <vector>

namespace gs {

// The entries, in stream order, whose current bytes differ between the two patches. The GS
// reset carries no value and is never among them.
std::vector<EntryKey> differingEntries(const PatchStore& from, const PatchStore& to);

// An entry of a patch as the MIDI Monitor names it: "Part 3 Reverb Send" and "80".
struct EntryWords {
    std::string name;
    std::string value;
};
EntryWords describeEntry(const PatchStore& store, EntryKey key);

// Turns a module that holds `from` into one that holds `to`: one data set per differing
// entry, in stream order, whatever the entry's default. Returns how many were sent.
int sendDifferences(const PatchStore& from, const PatchStore& to, Transmission& transmission,
                    bool portHeld);

} // namespace gs
