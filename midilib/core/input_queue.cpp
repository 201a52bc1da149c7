/*
 * Hands messages from the threads that push to the thread that pops, through a deque behind a
 * mutex. The notifier runs only for a push that leaves exactly one message, so a reader has to pop
 * until it gets nullopt, or later pushes stay silent.
 */
#include "core/input_queue.h"

namespace midilib {

void InputQueue::setNotifier(Notifier notifier) {
    std::lock_guard lock(mutex_);
    notifier_ = std::move(notifier);
}

void InputQueue::push(Bytes message) {
    // Copied under the lock but called after it, so a notifier that calls pop() does not deadlock.
    Notifier notify;
    {
        std::lock_guard lock(mutex_);
        if (messages_.size() == kCapacity) {
            messages_.pop_front();
        }
        messages_.emplace_back(message.begin(), message.end());
        // One notice while the queue has messages: the reader takes them all at once.
        if (messages_.size() == 1) {
            notify = notifier_;
        }
    }
    if (notify) {
        notify();
    }
}

std::optional<std::vector<std::uint8_t>> InputQueue::pop() {
    std::lock_guard lock(mutex_);
    if (messages_.empty()) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> message = std::move(messages_.front());
    messages_.pop_front();
    return message;
}

void InputQueue::clear() {
    std::lock_guard lock(mutex_);
    messages_.clear();
}

} // namespace midilib
