// File names as the original platform saw them: the same name in any case is one file.
#pragma once

#include <optional>
#include <string>

namespace platform {

// The path of the entry of folder whose name equals name in any case; the exact spelling
// wins when several match.
std::optional<std::string> findFileNoCase(const std::string& folder, const std::string& name);

std::string folderOf(const std::string& path);
std::string fileNameOf(const std::string& path);

} // namespace platform
