/*
 * Holds one error, where a newer one replaces the one before, and a growing text of notices, both
 * behind one mutex.
 */
#include "core/error_store.h"

#include <utility>

namespace midilib {

void ErrorStore::set(ErrorCode code, std::string text) {
    std::lock_guard lock(mutex_);
    error_ = {code, std::move(text)};
}

void ErrorStore::clear() {
    std::lock_guard lock(mutex_);
    error_ = {};
}

PendingError ErrorStore::peek() const {
    std::lock_guard lock(mutex_);
    return error_;
}

PendingError ErrorStore::take() {
    std::lock_guard lock(mutex_);
    return std::exchange(error_, {});
}

void ErrorStore::addNotice(std::string text) {
    std::lock_guard lock(mutex_);
    // A blank line parts two notices; the first gets none in front.
    notices_ += (notices_.empty() ? "" : "\n\n") + text;
}

PendingError ErrorStore::takeErrorOrNotice() {
    std::lock_guard lock(mutex_);
    // An error goes first and leaves the notices for a later call; with neither waiting, this
    // returns code None.
    if (error_.code != ErrorCode::None || notices_.empty()) {
        return std::exchange(error_, {});
    }
    return {ErrorCode::PortOpenFailed, std::exchange(notices_, {})};
}

} // namespace midilib
