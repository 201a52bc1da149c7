// New, Open and Save of the patch data file, and the MIDIEX copy written beside each save.
#pragma once

#include <string>

namespace files {

constexpr unsigned kMessageCannotSavePatch = 2028;
constexpr unsigned kMessageCannotWriteMidiex = 1018;
constexpr unsigned kMessageMidiexSaved = 2022;

// Asks about unsaved changes first; on anything but Cancel the patch becomes the defaults.
void newPatch();

// True when the patch was replaced by the file; the caller then takes the path as the
// current file. A refused file is reported and changes nothing.
bool openPatchFile(const std::string& path, const char* title);

// True when the patch file was written, whatever became of the MIDIEX copy. A failed save
// is reported and leaves the file that was there, the current file and patchDirty alone.
bool savePatchFile(const std::string& path, const char* title);

// The MIDIEX copy beside the current file, with the extension ".SYX".
void writeMidiexCopy();

} // namespace files
