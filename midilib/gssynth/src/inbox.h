#pragma once

#include <atomic>
#include <cstdint>
#include <deque>
#include <mutex>
#include <span>
#include <vector>

namespace gssynth {

using Message = std::vector<std::uint8_t>;

// Messages from any thread, on their way to the thread that renders. Unbounded: a message
// is never dropped, however fast they come.
class Inbox {
public:
    void push(std::span<const std::uint8_t> message);
    // Moves every waiting message to the end of `into`. The renderer never waits for a
    // sender: when one holds the lock, the messages come with the next block.
    void takeInto(std::deque<Message>& into);

private:
    std::mutex mutex_;
    std::deque<Message> messages_;
    std::atomic<bool> waiting_{false};
};

} // namespace gssynth
