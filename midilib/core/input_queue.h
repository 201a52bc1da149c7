// What arrives for the program that uses the library: every message of the input port and
// the answers of a port that answers (the built-in synthesizer), kept until the program
// takes them on its own thread. The notifier tells it that the queue is no longer empty.
#pragma once

#include "core/ports.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <mutex>
#include <optional>
#include <vector>

namespace midilib {

class InputQueue {
public:
    using Notifier = std::function<void()>;

    // Nobody may be listening: the oldest messages make room for new ones.
    static constexpr std::size_t kCapacity = 1024;

    void setNotifier(Notifier notifier);
    // From any thread.
    void push(Bytes message);
    std::optional<std::vector<std::uint8_t>> pop();
    void clear();

private:
    std::mutex mutex_;
    std::deque<std::vector<std::uint8_t>> messages_;
    Notifier notifier_;
};

} // namespace midilib
