/*
 * Runs a small JACK client whose process callback serves both directions once a cycle: it copies
 * what reached the input into one list and writes what send() queued to the output. The test's
 * thread and JACK's process thread share these lists under one mutex, so send() only queues, and
 * received() and sentMicros() hand back copies that stay valid while more messages arrive.
 */
#include "jack_peer.h"

#include <jack/midiport.h>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace midilib::test {

JackPeer::JackPeer(const std::string& name) {
    jack_status_t status;
    // JackNoStartServer makes the open fail when no server is running, instead of starting one.
    client_ = jack_client_open(name.c_str(), JackNoStartServer, &status);
    if (client_ == nullptr) {
        throw std::runtime_error("cannot reach the JACK server; is JACK_DEFAULT_SERVER set?");
    }
    rate_ = jack_get_sample_rate(client_);
    in_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    out_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    // JACK takes callbacks only from a client that is not yet active. The ports and the rate are
    // set by then too, since process() uses them from its first cycle.
    jack_set_process_callback(client_, process, this);
    jack_on_shutdown(client_, shutDown, this);
    jack_activate(client_);
}

JackPeer::~JackPeer() {
    // A client the server has thrown out crashes libjack when it is deactivated.
    if (!shutDown_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
}

void JackPeer::shutDown(void* arg) {
    static_cast<JackPeer*>(arg)->shutDown_ = true;
}

std::string JackPeer::inputName() const {
    return jack_port_name(in_);
}

std::string JackPeer::outputName() const {
    return jack_port_name(out_);
}

void JackPeer::send(std::vector<std::uint8_t> message) {
    std::lock_guard lock(mutex_);
    outgoing_.push_back(std::move(message));
}

std::vector<Received> JackPeer::received() {
    std::lock_guard lock(mutex_);
    return received_;
}

std::vector<double> JackPeer::sentMicros() {
    std::lock_guard lock(mutex_);
    return sent_;
}

bool JackPeer::waitFor(std::size_t count, std::chrono::milliseconds timeout) {
    const auto until = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < until) {
        if (received().size() >= count) {
            return true;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    // One last look, for a message that came during the final sleep.
    return received().size() >= count;
}

bool JackPeer::inputConnected() const {
    return jack_port_connected(in_) > 0;
}

bool JackPeer::outputConnected() const {
    return jack_port_connected(out_) > 0;
}

int JackPeer::process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackPeer*>(arg);
    // The dummy driver's frame count runs slower than real time when its sleeps overrun,
    // so arrivals are stamped with the system's microsecond clock as the cycle runs.
    const double cycleMicros = static_cast<double>(jack_get_time());
    const jack_nframes_t cycleStart = jack_last_frame_time(self->client_);
    void* in = jack_port_get_buffer(self->in_, frames);
    void* out = jack_port_get_buffer(self->out_, frames);
    // An output buffer has to be cleared in every cycle before anything is written to it, or stale
    // events could go out again.
    jack_midi_clear_buffer(out);
    std::lock_guard lock(self->mutex_);
    const jack_nframes_t count = jack_midi_get_event_count(in);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, in, i) == 0) {
            // event.time counts frames from the start of the cycle: at 48000 frames a second,
            // frame 480 adds 480 * 1e6 / 48000 = 10000 microseconds. The bytes are copied because
            // JACK's buffer is valid only during this cycle.
            self->received_.push_back(
                {cycleMicros + event.time * 1e6 / self->rate_,
                 {event.buffer, event.buffer + event.size},
                 event.time,
                 jack_frames_to_time(self->client_, cycleStart + event.time)});
        }
    }
    for (const auto& message : self->outgoing_) {
        // Everything queued goes out at frame 0, in the order of the send() calls; JACK wants
        // event times that never go backwards.
        jack_midi_event_write(out, 0, message.data(), message.size());
        self->sent_.push_back(cycleMicros);
    }
    self->outgoing_.clear();
    return 0;
}

std::string uniqueName(const std::string& stem) {
    // The process id separates test processes, the serial number the names made within one.
    static int serial = 0;
    return stem + "-" + std::to_string(getpid()) + "-" + std::to_string(++serial);
}

} // namespace midilib::test
