/*
 * Works out the two folders and hands them out as strings or through caller-supplied buffers. An
 * environment variable that names a folder wins; otherwise the XDG base folder or its fallback
 * under HOME is used. The environment is read again on each call.
 */
#include "directories.h"

#include "platform/profile.h"

#include <cstdlib>
#include <cstring>

namespace platform {
namespace {

std::string fromEnvironment(const char* variable) {
    const char* value = std::getenv(variable);
    return value != nullptr ? value : "";
}

std::string xdgFolder(const char* variable, const char* homeFallback) {
    std::string base = fromEnvironment(variable);
    // A relative XDG path is treated like an unset one.
    if (base.empty() || base.front() != '/')
        base = fromEnvironment("HOME") + homeFallback;
    return base + "/zandor";
}

std::string withoutTrailingSlash(std::string path) {
    // The size test keeps the root folder as "/".
    while (path.size() > 1 && path.back() == '/')
        path.pop_back();
    return path;
}

UINT copyPath(const std::string& path, char* buffer, UINT size) {
    if (buffer == nullptr || size == 0)
        return 0;
    // One byte is kept for the terminator: "/etc/x" in a buffer of 4 becomes "/et", and 3 is
    // returned.
    std::size_t length = std::min<std::size_t>(path.size(), size - 1);
    std::memcpy(buffer, path.data(), length);
    buffer[length] = '\0';
    return static_cast<UINT>(length);
}

} // namespace

std::string windowsDirectory() {
    std::string moved = fromEnvironment(windowsDirectoryVariable);
    return withoutTrailingSlash(moved.empty() ? xdgFolder("XDG_CONFIG_HOME", "/.config") : moved);
}

std::string systemDirectory() {
    std::string moved = fromEnvironment(systemDirectoryVariable);
    return withoutTrailingSlash(moved.empty() ? xdgFolder("XDG_DATA_HOME", "/.local/share")
                                              : moved);
}

} // namespace platform

UINT GetWindowsDirectory(char* buffer, UINT size) {
    return platform::copyPath(platform::windowsDirectory(), buffer, size);
}

UINT GetSystemDirectory(char* buffer, UINT size) {
    return platform::copyPath(platform::systemDirectory(), buffer, size);
}
