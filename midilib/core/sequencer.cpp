#include "core/sequencer.h"

#include <algorithm>
#include <pthread.h>
#include <sched.h>
#include <sys/prctl.h>
#include <utility>

namespace midilib {

namespace {

// Below JACK's own real-time threads (which default to 70 and above).
constexpr int kRealTimePriority = 20;

bool setsUpChannel(Bytes message) {
    const std::uint8_t kind = message[0] & 0xF0;
    return kind != 0x80 && kind != 0x90 && kind != 0xA0;
}

} // namespace

Sequencer::Sequencer(Song song, std::uint64_t startTick,
                     std::vector<std::shared_ptr<OutputPort>> ports, StopHandler onStop)
    : song_(std::move(song)), startTick_(startTick), ports_(std::move(ports)),
      onStop_(std::move(onStop)) {}

Sequencer::~Sequencer() {
    requestStop();
    join();
}

void Sequencer::start() {
    songStart_ = Clock::now() - std::chrono::nanoseconds(song_.timing.nanosAt(startTick_));
    thread_ = std::thread([this] { run(); });
}

void Sequencer::requestStop() {
    std::lock_guard lock(mutex_);
    stopRequested_ = true;
    wake_.notify_all();
}

void Sequencer::join() {
    if (thread_.joinable()) {
        thread_.join();
    }
}

bool Sequencer::waitUntil(Clock::time_point due) {
    std::unique_lock lock(mutex_);
    return !wake_.wait_until(lock, due, [this] { return stopRequested_; });
}

// The seconds are counted from the song's start, in the order of the events' times, so an
// event due on the mark belongs to the second it begins.
bool Sequencer::waitTellingSeconds(Clock::time_point due) {
    while (onSecond_ && nextSecond_ <= due) {
        if (!waitUntil(nextSecond_)) {
            return false;
        }
        onSecond_(std::exchange(sentThisSecond_, 0));
        nextSecond_ += std::chrono::seconds(1);
    }
    return waitUntil(due);
}

void Sequencer::send(std::uint8_t port, Bytes message) {
    if (ports_.empty()) {
        return;
    }
    OutputPort& out = *ports_[port < ports_.size() ? port : 0];
    ++sentThisSecond_;
    out.send(message);
}

std::uint64_t Sequencer::positionNow() const {
    const auto elapsed =
        std::chrono::duration_cast<std::chrono::nanoseconds>(Clock::now() - songStart_);
    return std::clamp(song_.timing.tickAt(elapsed.count()), startTick_,
                      std::max(startTick_, song_.endTick));
}

void Sequencer::run() {
    // The default timer slack of 50 us would be the larger part of every event's lateness,
    // and a busy desktop delays an ordinary thread's wake-ups by milliseconds. Real-time
    // scheduling is taken when the system grants it; the thread sleeps between events.
    prctl(PR_SET_TIMERSLACK, 1UL);
    const sched_param priority{kRealTimePriority};
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &priority);
    // The marks lie on the song's whole seconds; the first may come early in a song
    // started part way.
    nextSecond_ =
        songStart_ + std::chrono::seconds(song_.timing.nanosAt(startTick_) / 1'000'000'000 + 1);
    const auto& events = song_.events;
    auto next = events.begin();
    for (; next != events.end() && next->tick < startTick_; ++next) {
        if (setsUpChannel(song_.message(*next))) {
            send(next->port, song_.message(*next));
        }
    }
    bool stopped = false;
    for (; next != events.end(); ++next) {
        if (!waitTellingSeconds(songStart_ + std::chrono::nanoseconds(next->nanos))) {
            stopped = true;
            break;
        }
        const Bytes message = song_.message(*next);
        send(next->port, message);
        notes_.track(next->port, message);
    }
    // The song ends at its end-of-track events, which may come after its last message.
    if (!stopped) {
        stopped = !waitTellingSeconds(
            songStart_ + std::chrono::nanoseconds(song_.timing.nanosAt(song_.endTick)));
    }
    PlaybackEnd end{0, std::nullopt};
    if (stopped) {
        end.position = static_cast<std::uint32_t>(positionNow());
    } else {
        end.position = static_cast<std::uint32_t>(std::max(startTick_, song_.endTick));
        end.fault = song_.fault;
    }
    for (const auto& off : notes_.releaseAll()) {
        send(off.port, off.message);
    }
    onStop_(end);
}

} // namespace midilib
