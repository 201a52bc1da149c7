/*
 * Queues copied messages under a mutex and moves them on in order; a flag lets the taker skip the
 * lock while nothing waits.
 */
#include "inbox.h"

namespace gssynth {

void Inbox::push(std::span<const std::uint8_t> message) {
    Message copy(message.begin(), message.end());
    std::lock_guard lock(mutex_);
    messages_.push_back(std::move(copy));
    waiting_.store(true, std::memory_order_release);
}

void Inbox::takeInto(std::deque<Message>& into) {
    if (!waiting_.load(std::memory_order_acquire)) {
        return;
    }
    std::unique_lock lock(mutex_, std::try_to_lock);
    if (!lock.owns_lock()) {
        return;
    }
    for (Message& message : messages_) {
        into.push_back(std::move(message));
    }
    messages_.clear();
    // Still under the lock, or a push in between would lose its flag.
    waiting_.store(false, std::memory_order_release);
}

} // namespace gssynth
