#include "whole_file.h"

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <optional>
#include <random>
#include <string>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace files {
namespace {

namespace fs = std::filesystem;

constexpr int kMaxLinks = 40;

// The names of the new files of a save begin with this, so that those of a save that was
// killed are known for what they are.
std::string temporaryPrefix(const fs::path& target) {
    return "." + target.filename().string() + ".save-";
}

class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    ~Descriptor() {
        if (fd_ >= 0) {
            ::close(fd_);
        }
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    int get() const { return fd_; }
    bool close() {
        const int fd = fd_;
        fd_ = -1;
        return ::close(fd) == 0;
    }

private:
    int fd_;
};

// The file a path names, through any symbolic links, so that a save through a link keeps
// the link and writes where it points.
std::optional<fs::path> linkTarget(fs::path path) {
    std::error_code error;
    for (int hops = 0; fs::is_symlink(fs::symlink_status(path, error)); ++hops) {
        if (hops == kMaxLinks) {
            return std::nullopt;
        }
        const fs::path to = fs::read_symlink(path, error);
        if (error) {
            return std::nullopt;
        }
        path = to.is_absolute() ? to : path.parent_path() / to;
    }
    return path.lexically_normal();
}

// Opening for append changes nothing but tells whether a plain write would be allowed.
bool isWritableIfPresent(const fs::path& path) {
    std::error_code error;
    const fs::file_status status = fs::status(path, error);
    if (status.type() == fs::file_type::not_found) {
        return true;
    }
    if (error || status.type() != fs::file_type::regular) {
        return false;
    }
    Descriptor probe(::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC));
    return probe.get() >= 0;
}

void removeLeftovers(const fs::path& target) {
    const std::string prefix = temporaryPrefix(target);
    std::error_code error;
    for (fs::directory_iterator entry(target.parent_path(), error), end; !error && entry != end;
         entry.increment(error)) {
        if (entry->path().filename().string().starts_with(prefix)) {
            std::error_code ignored;
            fs::remove(entry->path(), ignored);
        }
    }
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd, bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return false;
        }
        bytes = bytes.subspan(static_cast<std::size_t>(written));
    }
    return true;
}

// The new file, created with the mode a new file of the user gets.
std::optional<fs::path> createTemporary(const fs::path& target, int& fd) {
    std::random_device random;
    const fs::path folder = target.parent_path().empty() ? "." : target.parent_path();
    for (int attempt = 0; attempt < 16; ++attempt) {
        const fs::path temporary = folder / (temporaryPrefix(target) + std::to_string(random()));
        fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0) {
            return temporary;
        }
        if (errno != EEXIST) {
            return std::nullopt;
        }
    }
    return std::nullopt;
}

// A rename lasts only once the folder that holds it is on the disk.
void flushFolder(const fs::path& folder) {
    Descriptor fd(
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0) {
        ::fsync(fd.get());
    }
}

} // namespace

WholeFile readWholeFile(const fs::path& path, std::size_t maxSize) {
    WholeFile file;
    // Without blocking, so that a pipe with no writer does not hold the open.
    Descriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    struct stat status {};
    if (fd.get() < 0 || ::fstat(fd.get(), &status) != 0) {
        file.fault = ReadFault::CannotOpen;
        return file;
    }
    if (!S_ISREG(status.st_mode)) {
        file.fault = ReadFault::NotAFile;
        return file;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxSize) {
        file.fault = ReadFault::TooLong;
        return file;
    }
    file.bytes.reserve(std::min<std::uintmax_t>(status.st_size, maxSize));
    std::uint8_t chunk[4096];
    for (;;) {
        const ssize_t got = ::read(fd.get(), chunk, sizeof chunk);
        if (got < 0 && errno == EINTR) {
            continue;
        }
        if (got <= 0) {
            file.fault = got < 0 ? ReadFault::CannotOpen : ReadFault::None;
            break;
        }
        // A file that grew since it was measured is still held to the limit.
        if (file.bytes.size() + static_cast<std::size_t>(got) > maxSize) {
            file.fault = ReadFault::TooLong;
            break;
        }
        file.bytes.insert(file.bytes.end(), chunk, chunk + got);
    }
    if (file.fault != ReadFault::None) {
        file.bytes.clear();
    }
    return file;
}

bool replaceFile(const fs::path& path, std::span<const std::uint8_t> bytes) {
    const std::optional<fs::path> target = linkTarget(path);
    if (!target || !isWritableIfPresent(*target)) {
        return false;
    }
    removeLeftovers(*target);
    int created = -1;
    const std::optional<fs::path> temporary = createTemporary(*target, created);
    if (!temporary) {
        return false;
    }
    Descriptor fd(created);
    struct stat old {};
    const bool keepMode = ::stat(target->c_str(), &old) == 0;
    bool written = (!keepMode || ::fchmod(fd.get(), old.st_mode & 07777) == 0) &&
                   writeAll(fd.get(), bytes) && ::fsync(fd.get()) == 0;
    written = fd.close() && written;
    if (!written || ::rename(temporary->c_str(), target->c_str()) != 0) {
        ::unlink(temporary->c_str());
        return false;
    }
    flushFolder(target->parent_path());
    return true;
}

} // namespace files
