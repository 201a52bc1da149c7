// The Patch Library's windows: "PatchLibrary", "LibraryCompare" and "LibraryFolder".
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

std::vector<ResourceEntry> libraryDialogEntries();

} // namespace resources
