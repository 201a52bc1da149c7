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

} // namespace midilib
