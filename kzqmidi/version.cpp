/*
 * Defines the library's version record from a table of texts and fixed numbers.
 */
#include "version.h"

#include <iterator>

namespace kzqmidi {
namespace {

// The FileVersion and ProductVersion texts repeat the numbers in libraryVersion, so change them
// together; the row count follows by itself.
constexpr VersionString texts[] = {
    {"CompanyName", "The Zandor developers"},
    {"FileDescription", "KZQMIDI.DLL"},
    {"FileVersion", "0.2"},
    {"InternalName", "KZQMIDI.DLL"},
    {"LegalCopyright", "Free software"},
    {"OriginalFilename", "KZQMIDI.DLL"},
    {"ProductName", "Zandor GS Editor/Librarian"},
    {"ProductVersion", "0.2"},
};

} // namespace

// 0.2 is major 0, minor 2 in the most significant word.
const VersionInfo libraryVersion{0x00000002, 0,     0x00000002,      0, VOS_WINDOWS16, 0x0409,
                                 1252,       texts, std::size(texts)};

} // namespace kzqmidi
