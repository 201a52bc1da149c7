// The program's end when it cannot go on.
#pragma once

namespace frame {

// Ends the program with "Fatal error -- <text> -- terminating".
[[noreturn]] void fatalError(const char* text);

// Runs first at a fatal end: the one release a library above the frame must make before the
// process goes. The last one set counts.
void setFatalCleanup(void (*cleanup)());

} // namespace frame
