// One listed file of the Patch Library: where it is, what it is and what it holds.
#pragma once

#include "patch_summary.h"
#include "set_up_kind.h"

#include <filesystem>
#include <optional>
#include <string>

namespace library {

struct LibraryEntry {
    std::string path;   // the file's full path
    std::string name;   // its name
    std::string folder; // the folder it is in, relative to the library's folder ("" at the top)
    SetUpKind kind = SetUpKind::Patch;
    std::string date; // "2027-01-04 11:06", local time
    PatchSummary summary;
    // Name, tone, kit and effect names in lower case, for the search.
    std::string searchText;
};

// Reads and summarizes a file under `root`. Nothing for files of other kinds, for what is
// not a regular file, and for MIDI files that hold no set-up. Only regular files are opened,
// without blocking, and none larger than a set-up may be is read.
std::optional<LibraryEntry> readLibraryEntry(const std::filesystem::path& root,
                                             const std::filesystem::path& file);

} // namespace library
