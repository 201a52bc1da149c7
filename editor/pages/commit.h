// Storing one edit of a page: sending it, sharing drum kits across a rhythm map, marking the
// patch changed.
#pragma once

namespace pages {

// The value table holds the edited value already. Edits of one `gesture` (a held or
// dragged scroll bar) make one step of Undo.
void commitValue(int number, int block, bool gesture = false);
// Every rhythm Part on the rhythm map of `block` gets the kit it was given.
void shareRhythmKit(int number, int block);

} // namespace pages
