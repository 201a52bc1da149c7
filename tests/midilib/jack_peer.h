// An outside JACK client for the tests: it records what arrives at its input, with the
// JACK frame time of each message, and sends what it is given from its output.
#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <jack/jack.h>
#include <mutex>
#include <string>
#include <vector>

namespace midilib::test {

struct Received {
    double micros; // system time of arrival (jack_get_time)
    std::vector<std::uint8_t> bytes;
    jack_nframes_t offset;   // the frame inside its cycle
    jack_time_t frameMicros; // the frame's time as JACK reckons it (jack_frames_to_time)
};

class JackPeer {
public:
    explicit JackPeer(const std::string& name);
    ~JackPeer();
    JackPeer(const JackPeer&) = delete;
    JackPeer& operator=(const JackPeer&) = delete;

    std::string inputName() const;
    std::string outputName() const;
    // Goes out at the start of the next cycle.
    void send(std::vector<std::uint8_t> message);
    std::vector<Received> received();
    // When each message given to send() went out, on the clock of Received::micros.
    std::vector<double> sentMicros();
    // True once at least count messages have arrived.
    bool waitFor(std::size_t count, std::chrono::milliseconds timeout);
    // Whether a port is connected in the graph the server runs now, not only asked for.
    bool inputConnected() const;
    bool outputConnected() const;

private:
    static int process(jack_nframes_t frames, void* self);
    static void shutDown(void* self);

    jack_client_t* client_ = nullptr;
    jack_port_t* in_ = nullptr;
    jack_port_t* out_ = nullptr;
    double rate_ = 48000;
    std::atomic<bool> shutDown_ = false;
    std::mutex mutex_;
    std::vector<Received> received_;
    std::vector<std::vector<std::uint8_t>> outgoing_;
    std::vector<double> sent_;
};

// A name no other test process uses on the same server.
std::string uniqueName(const std::string& stem);

} // namespace midilib::test
