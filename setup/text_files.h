// Files the installer writes for the desktop.
#pragma once

#include <filesystem>
#include <string>

namespace setup {

// Written beside its place and renamed into it, so that a desktop never reads half a file;
// the folders are made as needed. False when it cannot be written.
bool writeTextFile(const std::filesystem::path& path, const std::string& text);

} // namespace setup
