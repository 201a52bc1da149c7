/*
 * Keeps a set of failing port names under one mutex; a name enters at its first failure and leaves
 * when the port works, so repeats in between stay quiet.
 */
#include "core/port_failures.h"

namespace midilib {

void PortFailures::setNotifier(Notifier notifier) {
    std::lock_guard lock(mutex_);
    notifier_ = std::move(notifier);
}

void PortFailures::failed(const std::string& port, std::string text) {
    Notifier notifier;
    {
        std::lock_guard lock(mutex_);
        if (!failing_.insert(port).second) {
            return;
        }
        errors_.addNotice(std::move(text));
        // Copied under the lock and called after its release, so the notifier can call back into
        // this object without deadlock.
        notifier = notifier_;
    }
    if (notifier) {
        notifier();
    }
}

bool PortFailures::markFailing(const std::string& port) {
    std::lock_guard lock(mutex_);
    return failing_.insert(port).second;
}

void PortFailures::worked(const std::string& port) {
    std::lock_guard lock(mutex_);
    failing_.erase(port);
}

bool PortFailures::failing(const std::string& port) const {
    std::lock_guard lock(mutex_);
    return failing_.contains(port);
}

} // namespace midilib
