// The one place where what was read from the module becomes the current patch, as one
// whole-patch change: shown and marked as changed, not sent back to the module that holds it.
#pragma once

#include "gs/module_image.h"

namespace midi {

void takeModulePatch(const gs::ModuleImage& image);

} // namespace midi
