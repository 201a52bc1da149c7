// A patch between two others: the numeric values of the bars lie in proportion between the
// two, every other value (tones, kits, macros, switches, channels) is the first patch's
// before the middle and the second's from the middle on.
#pragma once

#include "gs/patch_store.h"

namespace explore {

// The positions of the bar from the first patch to the second.
inline constexpr int kMorphSteps = 100;

// `position` from 0 (all of `a`) to kMorphSteps (all of `b`). A value the two share keeps
// its bytes, so both ends are the patches byte for byte.
gs::PatchStore blendPatches(const gs::PatchStore& a, const gs::PatchStore& b, int position);

} // namespace explore
