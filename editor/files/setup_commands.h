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

// True when `output` was written: the song with the patch's set-up in front. A box tells
// what was put in front, how far the song moved and what of it was left out.
bool putSetUpIntoSongFile(const std::string& song, const std::string& output,
                          bool replaceSongSetUp);

// The file offered for the song with the set-up: the song's name with "-gs" before its
// extension, beside it.
std::string songWithSetUpName(const std::string& song);

} // namespace files
