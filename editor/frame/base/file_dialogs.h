// The common open and save dialogs as the file commands use them, with the buffers each
// kind of file keeps between dialogs.
#pragma once

#include "frame/base/file_names.h"
#include "platform/types.h"

#include <string>

namespace frame {

// Description, NUL, pattern, NUL, and one more NUL at the end.
inline constexpr char kScdFilter[] = "Zandor! Patches\0*.SCD\0";
inline constexpr char kMpsFilter[] = "Multi-Part Sounds\0*.MPS\0";

// Import takes both kinds of set-up; the MIDI file of Export goes where songs are.
inline constexpr char kImportFilter[] = "GS Set-ups (*.SYX, *.MID)\0*.SYX;*.MID;*.MFF\0"
                                        "All Files (*.*)\0*.*\0";
inline constexpr char kExportFilter[] = "MIDI Format Files\0*.MID\0";
inline constexpr char kSongFilter[] = "MIDI Format Files\0*.MID;*.MFF\0"
                                      "All Files (*.*)\0*.*\0";

// Non-zero when the user chose a file; its directory then becomes `directory`, where the
// next dialog of the kind starts. The open variant offers no name, the save variant the
// last one chosen.
BOOL fileOpenDialog(const char* filter, FileNames& names, const char* defaultExtension,
                    std::string& directory, HWND owner);
// As fileOpenDialog with `path` given rather than chosen (the command line's file): what the
// dialog would refuse is refused with its message.
BOOL fileGivenToOpen(const char* path, const char* filter, FileNames& names,
                     const char* defaultExtension, std::string& directory, HWND owner);
BOOL fileSaveDialog(const char* filter, FileNames& names, const char* defaultExtension,
                    std::string& directory, HWND owner);

} // namespace frame
