// The data sets that turn a module holding one patch into one holding another. A reverb or
// chorus macro sets the module's other reverb or chorus values to its own, so a changed
// macro brings those values along even where the two patches agree on them.
#pragma once

#include "gs/entry_order.h"
#include "gs/patch_store.h"
#include "gs/transmission.h"

#include <vector>

namespace explore {

// In stream order, the macros before what they set.
std::vector<gs::EntryKey> entriesToSend(const gs::PatchStore& from, const gs::PatchStore& to);

// After `sent` went out to a module that holds `module`: when it was a macro, the values it
// set are no longer known there, and are marked so (a byte no value has) to go out after it.
void forgetMacroValues(gs::PatchStore& module, gs::EntryKey sent);

// One entry of `store` to the transmission: an edit, or with `portHeld` an entry of a run
// through ports the caller keeps open.
void sendStoreEntry(gs::PatchStore& store, gs::EntryKey key, gs::Transmission& transmission,
                    bool portHeld = false);

// Every entry of entriesToSend; returns how many.
int sendChanges(const gs::PatchStore& from, gs::PatchStore& to, gs::Transmission& transmission,
                bool portHeld = false);

} // namespace explore
