// Which ports have failed and been told of. A failure is told once, as a notice for ordinal
// 13, and the notifier is called so that the caller learns of it whichever thread met it;
// the port's next failure is told again only after the port has worked in between.
#pragma once

#include "core/error_store.h"

#include <functional>
#include <mutex>
#include <set>
#include <string>

namespace midilib {

class PortFailures {
public:
    // Called on the thread that met the failure, with no lock held.
    using Notifier = std::function<void()>;

    explicit PortFailures(ErrorStore& errors) : errors_(errors) {}

    void setNotifier(Notifier notifier);
    // Tells of the port's failure as a notice, unless it is told already.
    void failed(const std::string& port, std::string text);
    // For a failure the caller tells itself: true when it is new and must be told.
    bool markFailing(const std::string& port);
    void worked(const std::string& port);
    bool failing(const std::string& port) const;

private:
    ErrorStore& errors_;
    mutable std::mutex mutex_;
    std::set<std::string> failing_;
    Notifier notifier_;
};

} // namespace midilib
