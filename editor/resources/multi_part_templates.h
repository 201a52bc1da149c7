// The dialogs of multi-part sounds: "MPL" (Multi-Part Load) and "MPS" (Multi-Part Save).
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

std::vector<ResourceEntry> multiPartDialogEntries();

} // namespace resources
