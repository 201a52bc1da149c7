// Joining and finding file names the way the installer needs them.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace setup {

// The directory, a slash unless it already ends with one, and the name.
std::string joinPath(const std::string& directory, const std::string& name);

// The file in the directory whose name equals `name` ignoring ASCII letter case (an exact
// match first), as module names are matched.
std::optional<std::filesystem::path> findIgnoringCase(const std::string& directory,
                                                      const std::string& name);

} // namespace setup
