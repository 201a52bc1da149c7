#include "platform/system.h"

#include <atomic>
#include <sys/vfs.h>

namespace {

std::atomic<UINT> errorMode{0};

// Magic numbers of the network file systems (statfs(2)).
constexpr long remoteFileSystems[] = {
    0x6969,     // NFS
    0xFF534D42, // CIFS
    0xFE534D42, // SMB2
    0x517B,     // SMB
    0x564C,     // NCP
    0x65735546, // FUSE (sshfs and the like)
    0x01021997, // 9P
    0x5346414F, // AFS
};

} // namespace

UINT SetErrorMode(UINT mode) {
    return errorMode.exchange(mode);
}

UINT GetDriveType(const char* path) {
    struct statfs status {};
    if (path == nullptr || ::statfs(path, &status) != 0)
        return 0;
    for (long magic : remoteFileSystems) {
        if (static_cast<long>(status.f_type) == magic)
            return DRIVE_REMOTE;
    }
    return DRIVE_FIXED;
}
