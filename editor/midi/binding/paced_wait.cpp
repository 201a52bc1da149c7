#include "midi/binding/paced_wait.h"

#include <cerrno>
#include <ctime>
#include <pthread.h>
#include <sys/prctl.h>

namespace midi {

void waitUntil(std::chrono::steady_clock::time_point end) {
    // Even a deadline already past puts the thread to sleep, behind others on a busy core.
    if (end <= std::chrono::steady_clock::now()) {
        return;
    }
    const auto sinceEpoch = end.time_since_epoch();
    const auto seconds = std::chrono::duration_cast<std::chrono::seconds>(sinceEpoch);
    timespec deadline{};
    deadline.tv_sec = static_cast<time_t>(seconds.count());
    deadline.tv_nsec = static_cast<long>(
        std::chrono::duration_cast<std::chrono::nanoseconds>(sinceEpoch - seconds).count());
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &deadline, nullptr) == EINTR) {
    }
}

RealTimeScope::RealTimeScope() : slack_(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0)) {
    if (pthread_getschedparam(pthread_self(), &policy_, &param_) != 0 || policy_ == SCHED_FIFO ||
        policy_ == SCHED_RR) {
        policy_ = -1; // already real-time, or unknown: left alone
        return;
    }
    // The system refuses (EPERM) beyond RLIMIT_RTPRIO without privilege; then the thread
    // stays ordinary and only wakes without slack.
    sched_param realTime{};
    realTime.sched_priority = sched_get_priority_min(SCHED_FIFO);
    raised_ = pthread_setschedparam(pthread_self(), SCHED_FIFO, &realTime) == 0;
    if (!raised_) {
        prctl(PR_SET_TIMERSLACK, 1UL, 0, 0, 0);
    }
}

RealTimeScope::~RealTimeScope() {
    if (raised_) {
        pthread_setschedparam(pthread_self(), policy_, &param_);
    } else if (policy_ != -1 && slack_ > 0) {
        prctl(PR_SET_TIMERSLACK, static_cast<unsigned long>(slack_), 0, 0, 0);
    }
}

} // namespace midi
