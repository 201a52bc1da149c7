/*
 * Allows one SETUP per user through an advisory lock on a file named after the user id; the lock
 * belongs to the open descriptor, so it ends with the object or the process, and a leftover file
 * blocks nobody.
 */
#include "setup/single_instance.h"

#include <cerrno>
#include <cstdlib>
#include <fcntl.h>
#include <string>
#include <sys/file.h>
#include <unistd.h>

namespace setup {
namespace {

std::string lockPath() {
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    const std::string folder = runtime != nullptr && runtime[0] == '/' ? runtime : "/tmp";
    return folder + "/zandor-setup-" + std::to_string(::getuid()) + ".lock";
}

} // namespace

InstanceLock::~InstanceLock() {
    if (descriptor_ >= 0) {
        ::close(descriptor_);
    }
}

std::optional<InstanceLock> InstanceLock::acquire() {
    const int descriptor =
        ::open(lockPath().c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (descriptor < 0) {
        return InstanceLock(-1);
    }
    // Only EWOULDBLOCK means that another SETUP holds the lock; after other failures the
    // installation goes on.
    if (::flock(descriptor, LOCK_EX | LOCK_NB) != 0 && errno == EWOULDBLOCK) {
        ::close(descriptor);
        return std::nullopt;
    }
    return InstanceLock(descriptor);
}

} // namespace setup
