// The system directory, where SETUP puts the libraries: a per-user XDG data folder.
#pragma once

#include <string>

namespace setup {

// Names another system directory (tests, portable use).
inline constexpr const char* systemDirectoryVariable = "ZANDOR_SYSTEM_DIR";

// $ZANDOR_SYSTEM_DIR, else $XDG_DATA_HOME/zandor, else ~/.local/share/zandor; no trailing slash.
std::string systemDirectory();

// Creates the directory and its missing parents, which a new user does not have yet. One that
// cannot be made shows as VIF_CANNOTCREATE when the libraries are installed into it.
void makeSystemDirectory(const std::string& directory);

} // namespace setup
