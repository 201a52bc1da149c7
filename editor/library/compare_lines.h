// Compare: every parameter in which two patches differ, in the MIDI Monitor's words, with
// the value in each.
#pragma once

#include "gs/patch_store.h"

#include <string>
#include <vector>

namespace library {

struct CompareLine {
    std::string name;  // "Part 3 Reverb Send"
    std::string left;  // "40"
    std::string right; // "80"
};

std::vector<CompareLine> compareLines(const gs::PatchStore& left, const gs::PatchStore& right);

} // namespace library
