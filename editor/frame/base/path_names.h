// Path texts of the file commands.
#pragma once

#include <string>
#include <string_view>

namespace frame {

// Paths and directories hold at most 80 characters.
constexpr std::size_t kMaxPathLength = 80;

// Replaces the extension of the path's file name (the text from its last dot on, a leading
// dot not counted) with `extension`, which starts with its dot; a name without one gets it
// appended. Dots in directory names are left alone.
std::string replaceExtension(std::string_view path, std::string_view extension);

// The directory part of a chosen path, without the separator that ends it ("/" for a file
// in the root).
std::string directoryOf(std::string_view path);

// The main window's caption for a patch name: "Zandor!", a no-break space, "- ", the name.
std::string mainTitleText(std::string_view name);

} // namespace frame
