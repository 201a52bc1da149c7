// Where the INI files and the installed libraries live.
#pragma once

#include <string>

namespace platform {

// Each folder is an XDG folder unless its environment variable names another one.
inline constexpr const char* windowsDirectoryVariable = "ZANDOR_WINDOWS_DIR";
inline constexpr const char* systemDirectoryVariable = "ZANDOR_SYSTEM_DIR";

std::string windowsDirectory();
std::string systemDirectory();

} // namespace platform
