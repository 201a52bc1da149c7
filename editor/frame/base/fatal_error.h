// The program's end when it cannot go on.
#pragma once

namespace frame {

// Ends the program with "Fatal error -- <text> -- terminating".
[[noreturn]] void fatalError(const char* text);

} // namespace frame
