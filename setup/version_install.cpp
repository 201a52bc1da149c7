/*
 * Installs one file through a temporary file and a rename. VerFindFile settles the destination and
 * whether a copy is already there, which VerInstallFile takes as destDir and curDir. Its worker,
 * install, reads and expands the source, checks the existing copy, writes the new file beside the
 * target and renames it into place. Results are VIF_ codes, with 0 for success, and the checks
 * come before the first write, so a refusal leaves the directory untouched.
 */
#include "setup/version_install.h"

#include "setup/file_names.h"
#include "setup/szdd_expand.h"
#include "setup/version_record.h"

#include <cerrno>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <new>
#include <optional>
#include <system_error>
#include <unistd.h>
#include <vector>

namespace setup {
namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;

std::optional<Bytes> readWholeFile(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    Bytes bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) {
        return std::nullopt;
    }
    return bytes;
}

bool isElf(const Bytes& bytes) {
    return bytes.size() >= 4 && bytes[0] == 0x7F && bytes[1] == 'E' && bytes[2] == 'L' &&
           bytes[3] == 'F';
}

// Unless both files carry a version record, the installed one does not count as newer; equal
// versions do not either, so the incoming file replaces it.
bool installedIsNewer(const Bytes& installed, const Bytes& incoming) {
    const auto installedVersion = findVersionRecord(installed);
    const auto incomingVersion = findVersionRecord(incoming);
    return installedVersion && incomingVersion && *installedVersion > *incomingVersion;
}

// A rename needs write permission on the directory and not on the file it replaces, so without
// this test a read-only file would be replaced too.
bool writeProtected(const fs::path& path) {
    std::error_code error;
    const auto status = fs::status(path, error);
    return !error && (status.permissions() & fs::perms::owner_write) == fs::perms::none;
}

std::uint32_t failureOfCreate(int error) {
    return (error == ENOSPC || error == EDQUOT) ? VIF_OUTOFSPACE : VIF_CANNOTCREATE;
}

std::uint32_t failureOfWrite(int error) {
    if (error == ENOSPC || error == EDQUOT) {
        return VIF_OUTOFSPACE;
    }
    return (error == EACCES || error == EPERM) ? VIF_ACCESSVIOLATION : VIF_CANNOTCREATE;
}

struct TempFile {
    std::string name;
    std::uint32_t failure = 0;
};

// Writes the bytes to a new file of a free name in the directory, flushed to the disk so that
// the rename that follows never puts a partial file in place.
TempFile writeTempFile(const std::string& directory, const Bytes& bytes) {
    constexpr int attempts = 10000;
    for (int n = 0; n < attempts; ++n) {
        char name[16];
        std::snprintf(name, sizeof name, "VER%04d.TMP", n);
        const std::string path = joinPath(directory, name);
        errno = 0;
        // The x mode fails when the name exists, so an existing VER0000.TMP is not overwritten and
        // the loop goes on to VER0001.TMP.
        std::FILE* file = std::fopen(path.c_str(), "wbx");
        if (file == nullptr) {
            if (errno == EEXIST) {
                continue;
            }
            return {"", failureOfCreate(errno)};
        }
        errno = 0;
        // fsync sees only what has left the stdio buffer, so fflush must come first.
        const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size() &&
                             std::fflush(file) == 0 && ::fsync(::fileno(file)) == 0;
        const int writeError = errno;
        const bool closed = std::fclose(file) == 0;
        if (!written || !closed) {
            std::error_code ignored;
            fs::remove(path, ignored);
            return {"", failureOfWrite(written ? errno : writeError)};
        }
        return {name, 0};
    }
    return {"", VIF_CANNOTCREATE};
}

// Execute follows read for group and others, and the owner gets it regardless: 0644 becomes 0755
// and 0600 becomes 0700.
void makeExecutable(const fs::path& path) {
    std::error_code error;
    const fs::perms current = fs::status(path, error).permissions();
    fs::perms exec = fs::perms::owner_exec;
    if ((current & fs::perms::group_read) != fs::perms::none) {
        exec |= fs::perms::group_exec;
    }
    if ((current & fs::perms::others_read) != fs::perms::none) {
        exec |= fs::perms::others_exec;
    }
    fs::permissions(path, exec, fs::perm_options::add, error);
}

std::uint32_t install(unsigned flags, const std::string& srcFileName,
                      const std::string& destFileName, const std::string& srcDir,
                      const std::string& destDir, const std::string& curDir, std::string& tmpFile) {
    const auto source = readWholeFile(joinPath(srcDir, srcFileName));
    if (!source) {
        return VIF_CANNOTREADSRC;
    }
    const auto incoming = expandIfCompressed(*source);
    if (!incoming) {
        return VIF_CANNOTREADSRC;
    }
    // An empty curDir, which VerFindFile gives when it finds no copy, skips the checks on the
    // existing file.
    const auto existing = curDir.empty() ? std::nullopt : findIgnoringCase(curDir, destFileName);
    if (existing) {
        const auto installed = readWholeFile(*existing);
        if (!installed) {
            return VIF_CANNOTREADDST;
        }
        // VIFF_FORCEINSTALL lifts only the version check; an unreadable or write-protected copy
        // still stops the installation.
        if (!(flags & VIFF_FORCEINSTALL) && installedIsNewer(*installed, *incoming)) {
            return VIF_SRCOLD;
        }
        if (writeProtected(*existing)) {
            return VIF_WRITEPROT;
        }
    }
    const TempFile temp = writeTempFile(destDir, *incoming);
    if (temp.failure != 0) {
        return temp.failure;
    }
    const fs::path tempPath = joinPath(destDir, temp.name);
    // Done before the rename, so that the new file does not stand under its final name without its
    // execute bits.
    if (isElf(*incoming)) {
        makeExecutable(tempPath);
    }
    const fs::path target = joinPath(destDir, destFileName);
    std::error_code error;
    fs::rename(tempPath, target, error);
    if (error) {
        // The temporary file stays in destDir, and the caller learns its name through tmpFile.
        tmpFile = temp.name;
        return VIF_TEMPFILE | VIF_CANNOTRENAME;
    }
    // The search ignored case, so existing may be ZANDOR.DLL while the target is zandor.dll; the
    // rename leaves that old copy behind and it is removed here. When the names are equal, both
    // paths now mean the new file, which must stay.
    if (existing && !fs::equivalent(*existing, target, error) && !fs::remove(*existing, error)) {
        return VIF_CANNOTDELETECUR;
    }
    return 0;
}

} // namespace

// The search covers only the chosen destination: winDir for a shared file, otherwise appDir.
// curDir comes back empty when no copy is there.
std::uint32_t VerFindFile(unsigned flags, const std::string& fileName, const std::string& winDir,
                          const std::string& appDir, std::string& curDir, std::string& destDir) {
    destDir = (flags & VFFF_ISSHAREDFILE) ? winDir : appDir;
    curDir = findIgnoringCase(destDir, fileName) ? destDir : std::string();
    return 0;
}

std::uint32_t VerInstallFile(unsigned flags, const std::string& srcFileName,
                             const std::string& destFileName, const std::string& srcDir,
                             const std::string& destDir, const std::string& curDir,
                             std::string& tmpFile) {
    // Cleared first, so that a name found in it afterwards means that the rename failed.
    tmpFile.clear();
    try {
        return install(flags, srcFileName, destFileName, srcDir, destDir, curDir, tmpFile);
    } catch (const std::bad_alloc&) {
        return VIF_OUTOFMEMORY;
    }
}

} // namespace setup
