// The control kind of a parameter on the open page. Mod Depth (116) and Pitch Bend range
// (123) are horizontal bars on Basic1 and vertical bars on ModBend; every other number keeps
// the kind of the range table.
#pragma once

#include "gs/param_map.h"

namespace pages {

gs::ControlKind controlKind(int number);

// Set by building Basic1 (horizontal) and ModBend (vertical).
void setMatrixShortcutKind(gs::ControlKind kind);

} // namespace pages
