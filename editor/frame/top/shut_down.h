// The end of the program's run, from the main window's WM_DESTROY.
#pragma once

namespace frame {

// Stops a playing song first, then closes the MIDI library and ends the main loop.
void shutDown();

} // namespace frame
