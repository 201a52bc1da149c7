// Decrement Part and Increment Part: they select the Part before or after the current one
// through the main window's Part buttons, Part 16 and Part 1 wrapping round.
#pragma once

namespace pages {

void previousPart();
void nextPart();

} // namespace pages
