// The installation directory: its default, the directory check and the free-space check.
#pragma once

#include "setup/setup_dialogs.h"

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

namespace setup {

// installDir holds at most this many characters (the directory dialog's limit).
inline constexpr std::size_t installDirMaxLength = 65;
inline constexpr std::uint64_t requiredKilobytes = 400;

// The user's home: $HOME when it is absolute, else the password database; no trailing slash.
std::string homeDirectory();

// "ZANDOR" in the user's home, as an absolute path.
std::string defaultInstallDir();

// True when installDir is usable: an existing directory, or one level created now. Trailing
// slashes are removed (the root stays "/"). Otherwise shows message 1007 (not an absolute
// path), 1009 (an existing file) or 1008 (cannot be created) with installDir.
bool checkInstallDir(std::string& installDir, SetupDialogs& dialogs);

struct FreeSpace {
    std::string drive; // the mount point of the file system that holds the directory
    std::uint64_t kilobytes = 0;
};

// The free space where the directory is or would be created; nothing for a path that is not
// absolute or cannot be queried.
using FreeSpaceQuery = std::function<std::optional<FreeSpace>(const std::string& directory)>;
std::optional<FreeSpace> queryFreeSpace(const std::string& directory);

// False, after message 1003 naming the drive, the free and the required kilobytes, when less
// than requiredKilobytes are free. A space that cannot be queried is left to the directory
// check and the copy, which report their own failures.
bool checkFreeSpace(const std::string& installDir, const FreeSpaceQuery& query,
                    SetupDialogs& dialogs);

} // namespace setup
