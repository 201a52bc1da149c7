// What the Patch Library window holds while it is open: the files it has read, the search,
// and what the module holds now, so that every audition sends only the differences.
#pragma once

#include "gs/patch_store.h"
#include "library/folder_scanner.h"
#include "library/library_entry.h"
#include "platform/types.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace library {

struct LibraryState {
    HWND window = nullptr;
    std::string folder;
    // Every file read, by number (the rows' values); a file that went stays, not present.
    std::vector<LibraryEntry> entries;
    std::vector<bool> present;
    std::unordered_map<std::string, std::size_t> byPath;
    std::vector<std::string> words; // of the search field
    std::unique_ptr<FolderScanner> scanner;
    bool scanDone = false;
    // The module's patch as the sends of the window left it: the current patch, or the
    // entry `onModule` while one is heard.
    gs::PatchStore moduleHolds;
    int onModule = -1;
    // The current patch and the count of whole sends at the window's last send: what changed
    // since reached the module from elsewhere (an edit, Undo, Open).
    gs::PatchStore currentSeen;
    unsigned wholeSendsSeen = 0;
};

LibraryState& libraryState();

} // namespace library
