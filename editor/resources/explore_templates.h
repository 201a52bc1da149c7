// The windows of exploring sounds: "Mixer", "Morph" and "Randomize".
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

std::vector<ResourceEntry> exploreDialogEntries();

} // namespace resources
