// The program's own string table: its messages, the instrument names and the drum sets.
#pragma once

#include "platform/resources.h"

#include <vector>

namespace resources {

constexpr int kFirstToneString = 4000;
constexpr int kFirstKitString = 4500;

// One String resource entry per text.
std::vector<ResourceEntry> programStringEntries();

} // namespace resources
