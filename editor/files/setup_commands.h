// Import of a GS set-up into the current patch and Export of the patch as a MIDI file.
#pragma once

#include <string>

namespace files {

// True when the patch took the file's set-up: it is then shown as changed and sent, and a
// box tells how many messages were applied and skipped. A refused file is reported and
// changes nothing.
bool importSetUpFile(const std::string& path);

// True when the MIDI file was written; a failure is reported.
bool exportMidiFile(const std::string& path);

} // namespace files
