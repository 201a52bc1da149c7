#include "platform/profile.h"

#include "directories.h"
#include "file_names.h"
#include "ini_text.h"

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {
namespace {

// The file a profile name means: relative names live in the Windows directory, and an
// existing file of the same name in another case is that file.
std::string profilePath(const char* fileName) {
    std::string name = fileName;
    std::string path = name.front() == '/' ? name : windowsDirectory() + "/" + name;
    if (auto existing = findFileNoCase(folderOf(path), fileNameOf(path)))
        return *existing;
    return path;
}

// Only a regular file is read: a FIFO in its place would block the program until a writer came.
std::optional<std::string> readWholeFile(const std::string& path) {
    const int descriptor = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0)
        return std::nullopt;
    struct stat status {};
    std::optional<std::string> content;
    if (::fstat(descriptor, &status) == 0 && S_ISREG(status.st_mode)) {
        content.emplace();
        char buffer[4096];
        ssize_t got = 0;
        while ((got = ::read(descriptor, buffer, sizeof buffer)) > 0 ||
               (got < 0 && errno == EINTR)) {
            if (got > 0)
                content->append(buffer, static_cast<std::size_t>(got));
        }
        if (got < 0)
            content.reset();
    }
    ::close(descriptor);
    return content;
}

bool writeAll(int descriptor, const std::string& text) {
    const char* data = text.data();
    std::size_t left = text.size();
    while (left > 0) {
        ssize_t written = ::write(descriptor, data, left);
        if (written < 0)
            return false;
        data += written;
        left -= static_cast<std::size_t>(written);
    }
    return true;
}

bool isReadOnly(const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) == 0;
}

constexpr std::size_t kTemporaryLetters = 6;

// The name of a write's new file: mkstemp puts letters or digits in place of the Xs.
std::string temporaryPattern(const std::string& path) {
    return "." + fileNameOf(path) + "." + std::string(kTemporaryLetters, 'X');
}

bool isTemporaryOf(const std::string& name, const std::string& pattern) {
    const std::size_t fixed = pattern.size() - kTemporaryLetters;
    return name.size() == pattern.size() && name.compare(0, fixed, pattern, 0, fixed) == 0 &&
           std::all_of(name.begin() + static_cast<std::ptrdiff_t>(fixed), name.end(),
                       [](unsigned char c) { return std::isalnum(c) != 0; });
}

// A writer killed before its rename leaves its new file. Writers make theirs only under the
// folder's lock, so one found while the lock is held belongs to no live writer.
void removeLeftovers(const std::string& path) {
    const std::string pattern = temporaryPattern(path);
    std::error_code error;
    for (std::filesystem::directory_iterator entry(folderOf(path), error), end;
         !error && entry != end; entry.increment(error)) {
        if (isTemporaryOf(entry->path().filename().string(), pattern)) {
            std::error_code ignored;
            std::filesystem::remove(entry->path(), ignored);
        }
    }
}

// Writes text to a new file beside path and renames it over path, so that readers see the
// old file or the new one and never a part of either. Called with the folder's lock held.
bool replaceFile(const std::string& path, const std::string& text) {
    struct stat status {};
    bool exists = ::stat(path.c_str(), &status) == 0;
    if (exists && (isReadOnly(status) || ::access(path.c_str(), W_OK) != 0))
        return false;
    std::string folder = folderOf(path);
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    removeLeftovers(path);
    std::string temporary = folder + "/" + temporaryPattern(path);
    int descriptor = ::mkstemp(temporary.data());
    if (descriptor < 0)
        return false;
    mode_t mode = exists ? (status.st_mode & 07777) : 0644;
    bool written =
        ::fchmod(descriptor, mode) == 0 && writeAll(descriptor, text) && ::fsync(descriptor) == 0;
    written = ::close(descriptor) == 0 && written;
    if (!written || ::rename(temporary.c_str(), path.c_str()) != 0) {
        ::unlink(temporary.c_str());
        return false;
    }
    return true;
}

// Holds the lock that writers take around read, change and replace, so that two programs
// writing keys at once each see the other's keys. The profile itself is replaced on every
// write, so the lock is taken on its folder, which stays, and leaves no file behind.
class ProfileLock {
public:
    explicit ProfileLock(const std::string& path) {
        std::string folder = folderOf(path);
        std::error_code error;
        std::filesystem::create_directories(folder, error);
        descriptor_ = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        int result = -1;
        do {
            result = descriptor_ >= 0 ? ::flock(descriptor_, LOCK_EX) : -1;
        } while (result != 0 && descriptor_ >= 0 && errno == EINTR);
        held_ = result == 0;
    }
    ~ProfileLock() {
        if (descriptor_ >= 0)
            ::close(descriptor_);
    }
    ProfileLock(const ProfileLock&) = delete;
    ProfileLock& operator=(const ProfileLock&) = delete;

    bool held() const { return held_; }

private:
    int descriptor_ = -1;
    bool held_ = false;
};

} // namespace
} // namespace platform

int GetPrivateProfileString(const char* section, const char* key, const char* defaultValue,
                            char* buffer, int size, const char* fileName) {
    if (buffer == nullptr || size <= 0)
        return 0;
    std::optional<std::string> value;
    if (section != nullptr && key != nullptr && fileName != nullptr && *fileName != '\0') {
        if (auto text = platform::readWholeFile(platform::profilePath(fileName)))
            value = platform::iniValue(*text, section, key);
    }
    std::string_view result = value ? std::string_view(*value)
                                    : std::string_view(defaultValue != nullptr ? defaultValue : "");
    std::size_t length = std::min<std::size_t>(result.size(), static_cast<std::size_t>(size - 1));
    std::memcpy(buffer, result.data(), length);
    buffer[length] = '\0';
    return static_cast<int>(length);
}

namespace platform {
namespace {

// Reads the file, changes its text and replaces it, all under the writers' lock.
BOOL changeProfile(const char* fileName, const std::function<std::string(std::string)>& change) {
    ProfileLock lock(profilePath(fileName));
    if (!lock.held())
        return FALSE;
    // Found again under the lock: another writer may have made the file meanwhile.
    std::string path = profilePath(fileName);
    std::error_code error;
    bool exists = std::filesystem::exists(path, error);
    if (exists)
        path = std::filesystem::canonical(path, error).string();
    std::optional<std::string> text = readWholeFile(path);
    // A file that is there but cannot be read must not be replaced by the one key.
    if (exists && !text)
        return FALSE;
    return replaceFile(path, change(text.value_or(""))) ? TRUE : FALSE;
}

} // namespace
} // namespace platform

BOOL WritePrivateProfileString(const char* section, const char* key, const char* value,
                               const char* fileName) {
    if (section == nullptr || fileName == nullptr || *fileName == '\0')
        return FALSE;
    return platform::changeProfile(fileName, [&](std::string text) {
        return platform::iniWithValue(text, section, key, value);
    });
}

std::vector<std::optional<std::string>> GetPrivateProfileKeys(const char* section,
                                                              const std::vector<std::string>& keys,
                                                              const char* fileName) {
    std::vector<std::optional<std::string>> values(keys.size());
    if (section == nullptr || fileName == nullptr || *fileName == '\0')
        return values;
    if (auto text = platform::readWholeFile(platform::profilePath(fileName))) {
        for (std::size_t i = 0; i < keys.size(); ++i)
            values[i] = platform::iniValue(*text, section, keys[i]);
    }
    return values;
}

BOOL WritePrivateProfileKeys(const char* section, const ProfileKeyValues& values,
                             const char* fileName) {
    if (section == nullptr || fileName == nullptr || *fileName == '\0')
        return FALSE;
    return platform::changeProfile(fileName, [&](std::string text) {
        for (const auto& [key, value] : values)
            text = platform::iniWithValue(text, section, key.c_str(),
                                          value ? value->c_str() : nullptr);
        return text;
    });
}
