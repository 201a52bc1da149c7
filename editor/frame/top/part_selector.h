// The row of sixteen Part buttons.
#pragma once

#include "platform/types.h"

namespace frame {

// The button of Part `part` was clicked (3224 + part): makes that Part the edited one. 0 for
// anything that is not a Part 1 to 16 (the toolbar's own notifications among them).
LRESULT selectPart(int part);

} // namespace frame
