// One SETUP at a time for a user: a second one ends at once.
#pragma once

#include <optional>

namespace setup {

// Holds the user's installer lock while it lives.
class InstanceLock {
public:
    InstanceLock(const InstanceLock&) = delete;
    InstanceLock& operator=(const InstanceLock&) = delete;
    InstanceLock(InstanceLock&& other) noexcept : descriptor_(other.descriptor_) {
        other.descriptor_ = -1;
    }
    InstanceLock& operator=(InstanceLock&&) = delete;
    ~InstanceLock();

    // Nothing when another SETUP of this user holds the lock. A lock file that cannot be
    // made does not stop the installation.
    static std::optional<InstanceLock> acquire();

private:
    explicit InstanceLock(int descriptor) : descriptor_(descriptor) {}
    int descriptor_;
};

} // namespace setup
