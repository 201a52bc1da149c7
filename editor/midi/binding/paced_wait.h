// How the pauses of a paced send wait. A pause that ends late leaves the module idle and a
// whole-patch send longer; on a busy machine an ordinary thread wakes milliseconds late, so
// the waiting thread takes a real-time class where the system grants one, as JACK's
// clients do.
#pragma once

#include <chrono>
#include <sched.h>

namespace midi {

// Sleeps until `end`, a deadline on the monotonic clock that the steady clock reads, so that
// neither the time to fall asleep nor a signal lengthens the wait.
void waitUntil(std::chrono::steady_clock::time_point end);

// While it lives, the calling thread runs in a real-time class (SCHED_FIFO at its lowest
// priority, above every ordinary thread and below JACK's) when the system allows it
// (RLIMIT_RTPRIO, or the privilege to raise it), and with the least timer slack otherwise;
// it leaves the thread as it found it. Work that can be slow (a window message) must not
// run at that class: it could hold a core from everything else.
class RealTimeScope {
public:
    RealTimeScope();
    ~RealTimeScope();
    RealTimeScope(const RealTimeScope&) = delete;
    RealTimeScope& operator=(const RealTimeScope&) = delete;

private:
    int policy_;
    sched_param param_{};
    bool raised_ = false;
    int slack_;
};

} // namespace midi
