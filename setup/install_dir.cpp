/*
 * Proposes an installation directory and checks the chosen one in two independent steps.
 * checkInstallDir sorts the path into a kind, tidying it and creating the directory on the way,
 * and reports the unusable kinds through the caller's dialogs. checkFreeSpace takes its figures
 * from a query passed in, for which queryFreeSpace has the matching form, so the figures can be
 * replaced.
 */
#include "setup/install_dir.h"

#include "setup/file_names.h"

#include <array>
#include <cstdlib>
#include <filesystem>
#include <pwd.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace setup {
namespace {

namespace fs = std::filesystem;

enum class DirKind { NotAbsolute, ExistingFile, Existing, Created, CannotCreate };

struct DirMessage {
    DirKind kind;
    int message;
};

// The kinds that cannot be used, each with its message. Existing and Created have no row because
// checkInstallDir returns before the search.
constexpr std::array<DirMessage, 3> dirMessages = {{
    {DirKind::NotAbsolute, 1007},
    {DirKind::ExistingFile, 1009},
    {DirKind::CannotCreate, 1008},
}};

// Changes its argument and the disk: "/opt/zandor//" becomes "/opt/zandor", and that directory is
// created if only the last level is missing. A path that is not absolute is returned unchanged, so
// the message shows it as typed.
DirKind classify(std::string& installDir) {
    if (installDir.empty() || installDir.front() != '/') {
        return DirKind::NotAbsolute;
    }
    while (installDir.size() > 1 && installDir.back() == '/') {
        installDir.pop_back();
    }
    std::error_code error;
    // status follows links, so a link to a directory counts as a directory.
    const auto status = fs::status(installDir, error);
    if (fs::is_directory(status)) {
        return DirKind::Existing;
    }
    if (fs::exists(status)) {
        return DirKind::ExistingFile;
    }
    return fs::create_directory(installDir, error) ? DirKind::Created : DirKind::CannotCreate;
}

// The directory itself or the nearest ancestor that exists.
std::optional<fs::path> nearestExisting(const fs::path& directory) {
    std::error_code error;
    for (fs::path p = directory.lexically_normal(); !p.empty(); p = p.parent_path()) {
        if (fs::is_directory(p, error)) {
            return p;
        }
        // The root is its own parent, so without this stop the loop would never end.
        if (p == p.root_path()) {
            break;
        }
    }
    return std::nullopt;
}

// Climbs while the parent lies on the same device. If /home is a separate file system,
// /home/user/data gives /home, because the device number changes at the step to the root. When the
// path itself cannot be examined, it is returned as it is.
std::string mountPoint(fs::path p) {
    struct stat here {};
    if (::stat(p.c_str(), &here) != 0) {
        return p.string();
    }
    while (p != p.root_path()) {
        struct stat above {};
        if (::stat(p.parent_path().c_str(), &above) != 0 || above.st_dev != here.st_dev) {
            break;
        }
        p = p.parent_path();
    }
    return p.string();
}

} // namespace

std::string homeDirectory() {
    std::string home = "/";
    // A relative HOME is passed over like a missing one, and if the password database has no
    // absolute path either, the root remains.
    if (const char* variable = std::getenv("HOME"); variable != nullptr && variable[0] == '/') {
        home = variable;
    } else if (const passwd* user = ::getpwuid(::getuid());
               user != nullptr && user->pw_dir != nullptr && user->pw_dir[0] == '/') {
        home = user->pw_dir;
    }
    while (home.size() > 1 && home.back() == '/') {
        home.pop_back();
    }
    return home;
}

std::string defaultInstallDir() {
    return joinPath(homeDirectory(), "ZANDOR");
}

bool checkInstallDir(std::string& installDir, SetupDialogs& dialogs) {
    const DirKind kind = classify(installDir);
    if (kind == DirKind::Existing || kind == DirKind::Created) {
        return true;
    }
    for (const DirMessage& row : dirMessages) {
        if (row.kind == kind) {
            const std::array<std::string, 1> arguments = {installDir};
            dialogs.setupMessage(row.message, informationBox, arguments);
        }
    }
    return false;
}

std::optional<FreeSpace> queryFreeSpace(const std::string& directory) {
    if (directory.empty() || directory.front() != '/') {
        return std::nullopt;
    }
    const auto existing = nearestExisting(directory);
    if (!existing) {
        return std::nullopt;
    }
    std::error_code error;
    const fs::space_info space = fs::space(*existing, error);
    if (error) {
        return std::nullopt;
    }
    // The count is what an unprivileged user may fill, rounded down: 409599 bytes are 399
    // kilobytes and fall short of 400.
    return FreeSpace{mountPoint(*existing), space.available / 1024};
}

bool checkFreeSpace(const std::string& installDir, const FreeSpaceQuery& query,
                    SetupDialogs& dialogs) {
    const auto free = query(installDir);
    // Exactly the required amount is enough.
    if (!free || free->kilobytes >= requiredKilobytes) {
        return true;
    }
    const std::array<std::string, 3> arguments = {free->drive, std::to_string(free->kilobytes),
                                                  std::to_string(requiredKilobytes)};
    dialogs.setupMessage(1003, informationBox, arguments);
    return false;
}

} // namespace setup
