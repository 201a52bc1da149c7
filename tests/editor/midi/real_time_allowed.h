// Whether this process may give a thread a real-time class (privilege or RLIMIT_RTPRIO),
// tried on a thread of its own.
#pragma once

#include <pthread.h>
#include <sched.h>
#include <thread>

namespace midi::test {

inline bool realTimeAllowed() {
    bool allowed = false;
    std::thread([&] {
        sched_param param{};
        param.sched_priority = sched_get_priority_min(SCHED_FIFO);
        allowed = pthread_setschedparam(pthread_self(), SCHED_FIFO, &param) == 0;
    }).join();
    return allowed;
}

} // namespace midi::test
