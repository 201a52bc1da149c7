/*
 * Works out the directory for the libraries from environment variables, with a fallback in the
 * home directory, and creates it on request.
 */
#include "setup/system_dir.h"

#include "setup/file_names.h"
#include "setup/install_dir.h"

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace setup {
namespace {

std::string fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

// A lone "/" stays, since the loop stops at one character.
std::string withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') {
        path.pop_back();
    }
    return path;
}

} // namespace

std::string systemDirectory() {
    const std::string moved = fromEnvironment(systemDirectoryVariable);
    if (!moved.empty()) {
        return withoutTrailingSlash(moved);
    }
    std::string data = fromEnvironment("XDG_DATA_HOME");
    // The XDG convention ignores a relative path here: "data" leads to .local/share/zandor in the
    // home directory, while "/data/" gives /data/zandor.
    if (data.empty() || data.front() != '/') {
        data = joinPath(homeDirectory(), ".local/share");
    }
    return withoutTrailingSlash(data) + "/zandor";
}

void makeSystemDirectory(const std::string& directory) {
    std::error_code ignored;
    std::filesystem::create_directories(directory, ignored);
}

} // namespace setup
