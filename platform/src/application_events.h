// Events of the whole application that windows hear about as messages.
#pragma once

namespace platform {

// WM_SYSCOLORCHANGE to every top-level window when the palette changes, and
// WM_ACTIVATEAPP when the program becomes active or inactive.
void installApplicationEvents();

} // namespace platform
