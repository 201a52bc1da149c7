/*
 * Finds a file whatever the case of its name, and splits paths at the last slash.
 */
#include "file_names.h"

#include "text_compare.h"

#include <filesystem>
#include <system_error>

namespace platform {

std::optional<std::string> findFileNoCase(const std::string& folder, const std::string& name) {
    namespace fs = std::filesystem;
    std::error_code error;
    fs::path exact = fs::path(folder) / name;
    if (fs::exists(exact, error))
        return exact.string();
    // With the error code, a folder that cannot be opened yields an empty range, so the result is
    // nullopt.
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (sameTextNoCase(entry.path().filename().string(), name))
            return entry.path().string();
    }
    return std::nullopt;
}

std::string folderOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    // For "/x" the part before the slash is empty, so the root is returned explicitly.
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string fileNameOf(const std::string& path) {
    std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

} // namespace platform
