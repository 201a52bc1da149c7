// Joining and finding file names the way the installer needs them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace setup {

// The directory, a slash unless it already ends with one, and the name.
std::string joinPath(const std::string& directory, const std::string& name);

// True when the texts are equal ignoring ASCII letter case.
bool sameIgnoringCase(std::string_view a, std::string_view b);

// The file in the directory whose name equals `name` ignoring ASCII letter case (an exact
// match first), as module names are matched.
std::optional<std::filesystem::path> findIgnoringCase(const std::string& directory,
                                                      const std::string& name);

} // namespace setup
