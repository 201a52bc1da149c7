#include "version.h"

#include <iterator>

namespace kzqmidi {
namespace {

constexpr VersionText texts[] = {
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

const VersionInfo libraryVersion{{0, 2, 0, 0}, {0, 2, 0, 0},    VOS_WINDOWS16,
                                 VFT_DLL,      LANG_ENGLISH_US, CODEPAGE_WINDOWS_LATIN1,
                                 texts,        std::size(texts)};

} // namespace kzqmidi
