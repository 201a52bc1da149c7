// A JACK MIDI output of the library's own. RtMidi's JACK output frees its queue before its
// client stops, so its process callback can read freed memory when a port closes.
#pragma once

#include "core/ports.h"

#include <atomic>
#include <chrono>
#include <jack/jack.h>
#include <jack/ringbuffer.h>
#include <memory>
#include <mutex>
#include <string>

namespace midilib {

class JackOutputPort : public OutputPort {
public:
    // Connects a port of a new client to the named JACK port; throws PortError.
    JackOutputPort(const std::string& clientName, const std::string& destination);
    ~JackOutputPort() override;
    JackOutputPort(const JackOutputPort&) = delete;
    JackOutputPort& operator=(const JackOutputPort&) = delete;

    void send(Bytes message) override;
    std::chrono::microseconds byteTime() const override { return kMidiCableByteTime; }
    bool lost() const override { return serverGone_; }

private:
    static int process(jack_nframes_t frames, void* self);
    static void serverGone(void* self);
    void close();

    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    jack_ringbuffer_t* queue_ = nullptr;
    std::mutex mutex_; // one writer at a time on the queue
    std::chrono::steady_clock::time_point lastSent_;
    std::atomic<bool> serverGone_{false};
    // The process callback's own: the last System Exclusive message, when it was sent and
    // where it went out, on JACK's clock.
    jack_time_t lastPacedSentAt_ = 0;
    jack_time_t lastPacedDue_ = 0;
    bool placedPaced_ = false;
};

} // namespace midilib
