// The file named on the command line, as a file manager's Open With or a double click gives it.
#pragma once

namespace frame {

// Takes the file as the commands take a chosen one: a .SYX, .MID or .MFF is imported, a .MPS
// is loaded as a multi-part sound, anything else is opened as a patch. What the dialog or the
// command would refuse is refused with the same message, and the editor goes on as started.
void openStartUpFile(const char* path);

} // namespace frame
