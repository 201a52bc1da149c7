// Destroying a window so that its handle can be given again at once.
#pragma once

#include "platform/types.h"

namespace setup {

// The platform frees a destroyed window's record at once but lets its widget go later, and
// that late step forgets whatever window has the handle by then. A window made before it
// runs can get the same handle and vanish, so SETUP finishes every destruction before it
// makes the next window.
void destroyWindowNow(HWND window);

// Finishes the destructions left pending, for instance by a modal dialog that has ended.
void finishWindowDestructions();

} // namespace setup
