/*
 * Decides whether a directory can be used and puts the program directory in place of one that
 * cannot. checkDirectories applies checkDirectory to each kind, which in turn judges by the result
 * of testDirectory. The strings are changed in place, and a test can create a directory on disk.
 */
#include "directory_check.h"

#include <filesystem>
#include <system_error>

namespace frame {

DirectoryTest testDirectory(std::string& directory) {
    if (directory.empty() || directory.front() != '/') {
        return DirectoryTest::BadForm;
    }
    // "/songs/" becomes "/songs", while the root "/" keeps its only character.
    if (directory.size() > 1 && directory.back() == '/') {
        directory.pop_back();
    }
    std::error_code error;
    const auto status = std::filesystem::status(directory, error);
    if (std::filesystem::is_directory(status)) {
        return DirectoryTest::Exists;
    }
    // Whatever exists without being a directory is reported as a file.
    if (std::filesystem::exists(status)) {
        return DirectoryTest::IsFile;
    }
    // Only the last level is created: for "/a/b" with "/a" missing this fails and the answer is
    // CannotCreate.
    if (std::filesystem::create_directory(directory, error)) {
        return DirectoryTest::Created;
    }
    return DirectoryTest::CannotCreate;
}

bool checkDirectory(std::string& directory, const std::string& programDir) {
    const DirectoryTest result = testDirectory(directory);
    if (result == DirectoryTest::Exists || result == DirectoryTest::Created) {
        return true;
    }
    // The program directory is put in untested.
    directory = programDir;
    return false;
}

bool checkDirectories(FileDirectories& directories, const std::string& programDir) {
    // Each result is stored before they are combined, since && between the calls would skip the
    // checks after the first failure.
    const bool mid = checkDirectory(directories.szDirMID, programDir);
    const bool scd = checkDirectory(directories.szDirSCD, programDir);
    const bool mps = checkDirectory(directories.szDirMPS, programDir);
    return mid && scd && mps;
}

} // namespace frame
