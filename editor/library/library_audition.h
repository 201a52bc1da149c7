// Hearing library entries on the module without making them the patch: each change of what
// the module holds sends only the entries that differ from what it holds now.
#pragma once

#include "gs/patch_store.h"
#include "library/library_entry.h"
#include "platform/types.h"

#include <optional>
#include <string>

namespace library {

// The patch an entry makes of the current patch, or why it cannot; read from the file now.
struct EntryPatch {
    std::optional<gs::PatchStore> patch;
    std::string reason;
};
EntryPatch entryPatch(const LibraryEntry& entry);

// The module holds the current patch as the window opens.
void beginAuditions();
// Puts entry `number` on the module; false (nothing sent) when its file cannot be read.
bool audition(int number);
// Puts the current patch back on the module.
void restoreCurrentPatch();
// Between the current patch and entry `number`, whichever the module does not hold.
void switchAB(int number);
// Makes entry `number` the current patch as Open, Import or Multi-Part Load would; true
// when it did.
bool useEntry(int number, HWND owner);

} // namespace library
