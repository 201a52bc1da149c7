// The test that decides whether a file directory is usable, creating a missing one.
#pragma once

#include <string>

namespace frame {

enum class DirectoryTest {
    BadForm = 1,      // not an absolute path
    IsFile = 2,       // names an existing file
    Exists = 3,       // an existing directory
    Created = 4,      // did not exist and has been created
    CannotCreate = 5, // did not exist and could not be created
};

// Tests the directory; a trailing separator is removed from `directory`.
DirectoryTest testDirectory(std::string& directory);

// True when the directory is usable; otherwise it is replaced by the program directory.
bool checkDirectory(std::string& directory, const std::string& programDir);

struct FileDirectories {
    std::string szDirMID;
    std::string szDirSCD;
    std::string szDirMPS;
};

// Checks all three, always; true when every one was usable.
bool checkDirectories(FileDirectories& directories, const std::string& programDir);

} // namespace frame
