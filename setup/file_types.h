// What the desktop learns of the installed editor: its icon in the icon theme and the kinds
// of file it opens, so that a file manager's Open With and a double click reach it.
#pragma once

#include <string>
#include <string_view>

namespace setup {

// The icon theme's name of the program's icon.
constexpr std::string_view programIconName = "zandor";

struct FileType {
    const char* mimeType;
    const char* comment;
    const char* glob; // matched in any case
};

inline constexpr FileType editorFileTypes[] = {
    {"application/x-zandor-patch", "Zandor! patch", "*.scd"},
    {"application/x-zandor-multi-part-sound", "Zandor! multi-part sound", "*.mps"},
};

// The installed file that opens the types above.
constexpr std::string_view editorFileName = "Zandor.Exe";

// The MimeType value of the editor's desktop entry.
std::string editorMimeTypes();

// The shared-mime-info package that declares the types.
std::string mimePackageXml();

// Writes icons/hicolor/32x32/apps/zandor.png and mime/packages/zandor.xml under the data
// folder, then brings the MIME database there up to date when update-mime-database is at
// hand. False when a file cannot be written.
bool installFileTypes(const std::string& dataHome);

} // namespace setup
