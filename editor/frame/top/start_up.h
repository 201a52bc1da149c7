// The program's life: the entry point, the ordered start-up, the main loop and
// the release of what the start-up acquired.
#pragma once

#include "platform/menus.h"
#include "platform/types.h"

namespace frame {

// The entry point; returns the quit message's exit code, or 0 when the start failed.
int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine,
            int showCommand);

// Binds the MIDI and 3D-look libraries the program imports, wherever the installer put them,
// and connects the patch engine to the MIDI side; a missing library ends the program.
void bindLibraries();

// The start-up in its order, ending with the file the command line names (none when it is
// empty); false when the program is to end at once.
bool initApplication(const char* commandLine);

// One message of the loop: accelerators, then the page keys, then the open page's dialog
// keys, then the keys of the explore windows and of the Patch Library, then dispatch.
void routeLoopMessage(HACCEL accelerators, MSG& message);
// Routes every message until the quit message, whose exit code it returns.
int runMessageLoop(HACCEL accelerators);

void freeApplication();

// The About box's fanfare from the resource library; false when it cannot be read.
bool loadFanfare();

} // namespace frame
