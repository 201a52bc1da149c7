// Plays a song in its own thread. Every event is due at the song's start on the steady
// clock plus its exact time from the tempo map.
#pragma once

#include "core/song.h"
#include "core/sounding_notes.h"

#include <chrono>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>

namespace midilib {

struct PlaybackEnd {
    std::uint32_t position; // in ticks
    std::optional<std::string> fault;
};

class Sequencer {
public:
    using Clock = std::chrono::steady_clock;
    // Called on the sequencer's thread once the song has stopped and its notes are off.
    using StopHandler = std::function<void(const PlaybackEnd&)>;
    // Called on the sequencer's thread after each whole second of the song with the number
    // of messages sent in it.
    using SecondHandler = std::function<void(std::uint32_t messages)>;

    // The ports are the engine's, whose sends do not throw. Events before startTick are
    // skipped, except those that set up the channels
    // (programs, controllers, System Exclusive), which are sent at once so the song
    // sounds as it would there.
    Sequencer(Song song, std::uint64_t startTick, std::vector<std::shared_ptr<OutputPort>> ports,
              StopHandler onStop);
    ~Sequencer();

    // Before start().
    void tellEachSecond(SecondHandler handler) { onSecond_ = std::move(handler); }
    void start();
    void requestStop();
    // Waits for the thread to end.
    void join();
    Clock::time_point songStart() const { return songStart_; }
    const Song& song() const { return song_; }

private:
    void run();
    bool waitUntil(Clock::time_point due);
    bool waitTellingSeconds(Clock::time_point due);
    void send(std::uint8_t port, Bytes message);
    std::uint64_t positionNow() const;

    Song song_;
    std::uint64_t startTick_;
    std::vector<std::shared_ptr<OutputPort>> ports_;
    StopHandler onStop_;
    SecondHandler onSecond_;
    Clock::time_point nextSecond_{};
    std::uint32_t sentThisSecond_ = 0;
    SoundingNotes notes_;
    Clock::time_point songStart_{};
    std::mutex mutex_;
    std::condition_variable wake_;
    bool stopRequested_ = false;
    std::thread thread_;
};

} // namespace midilib
