/*
 * Builds paths and looks up names while ignoring the case of ASCII letters, so that a name can be
 * found on a file system that tells case apart.
 */
#include "setup/file_names.h"

#include <algorithm>
#include <system_error>

namespace setup {
namespace {

// Bytes outside A to Z stay as they are, whatever the locale.
char lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

bool sameIgnoringCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(),
                                              [](char x, char y) { return lower(x) == lower(y); });
}

std::string joinPath(const std::string& directory, const std::string& name) {
    if (directory.empty() || directory.back() == '/') {
        return directory + name;
    }
    return directory + "/" + name;
}

std::optional<std::filesystem::path> findIgnoringCase(const std::string& directory,
                                                      const std::string& name) {
    std::error_code error;
    const std::filesystem::path exact = joinPath(directory, name);
    // symlink_status does not follow links, so a link whose target is gone still counts as found.
    if (std::filesystem::exists(std::filesystem::symlink_status(exact, error))) {
        return exact;
    }
    // A directory that cannot be read ends the loop and gives no result. If several names differ
    // only in case, the first one listed wins.
    for (std::filesystem::directory_iterator it(directory, error), end; !error && it != end;
         it.increment(error)) {
        if (sameIgnoringCase(it->path().filename().string(), name)) {
            return it->path();
        }
    }
    return std::nullopt;
}

} // namespace setup
