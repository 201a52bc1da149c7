#include "core/jack_output_port.h"

#include "core/jack_server.h"

#include <cstdint>
#include <jack/midiport.h>
#include <thread>

namespace midilib {

namespace {

constexpr std::size_t kQueueSize = 1 << 16;
// JACK makes a new connection part of its graph a cycle or two after it was asked for,
// and passes queued messages on only in the next cycle; a message sent right after the
// connection, or right before it is closed, can be lost. This covers two cycles of
// 1024 frames at 48 kHz.
constexpr auto kSettleTime = std::chrono::milliseconds(50);

using MessageSize = std::uint32_t;

} // namespace

JackOutputPort::JackOutputPort(const std::string& clientName, const std::string& destination) {
    silenceJackMessages();
    client_ = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
    if (client_ == nullptr) {
        throw PortError("the JACK server cannot be reached");
    }
    port_ = jack_port_register(client_, "out", JACK_DEFAULT_MIDI_TYPE, JackPortIsOutput, 0);
    queue_ = jack_ringbuffer_create(kQueueSize);
    if (port_ == nullptr || queue_ == nullptr) {
        close();
        throw PortError("JACK refused a new port");
    }
    jack_set_process_callback(client_, process, this);
    jack_on_shutdown(client_, serverGone, this);
    if (jack_activate(client_) != 0) {
        close();
        throw PortError("JACK refused to start the port");
    }
    if (jack_port_by_name(client_, destination.c_str()) == nullptr) {
        close();
        throw PortError("the port is not available (unplugged, or its program has ended)");
    }
    if (jack_connect(client_, jack_port_name(port_), destination.c_str()) != 0) {
        close();
        throw PortError("the system refused the connection");
    }
    std::this_thread::sleep_for(kSettleTime);
}

JackOutputPort::~JackOutputPort() {
    std::this_thread::sleep_until(lastSent_ + kSettleTime);
    close();
}

void JackOutputPort::close() {
    // Once deactivated the process callback has returned for good; only then may the queue go.
    // A client the server has thrown out crashes libjack when it is deactivated.
    if (client_ != nullptr && !serverGone_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
    client_ = nullptr;
    if (queue_ != nullptr) {
        jack_ringbuffer_free(queue_);
        queue_ = nullptr;
    }
}

void JackOutputPort::send(Bytes message) {
    std::lock_guard lock(mutex_);
    const MessageSize size = static_cast<MessageSize>(message.size());
    if (jack_ringbuffer_write_space(queue_) < sizeof size + size) {
        throw PortError("more is waiting for the JACK port than it can take");
    }
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(&size), sizeof size);
    jack_ringbuffer_write(queue_, reinterpret_cast<const char*>(message.data()), size);
    lastSent_ = std::chrono::steady_clock::now();
}

int JackOutputPort::process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackOutputPort*>(arg);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    jack_midi_clear_buffer(buffer);
    bool wroteAny = false;
    MessageSize size = 0;
    while (jack_ringbuffer_peek(self->queue_, reinterpret_cast<char*>(&size), sizeof size) ==
               sizeof size &&
           jack_ringbuffer_read_space(self->queue_) >= sizeof size + size) {
        jack_midi_data_t* event = jack_midi_event_reserve(buffer, 0, size);
        if (event == nullptr && wroteAny) {
            break; // the cycle is full; the rest goes in the next one
        }
        jack_ringbuffer_read_advance(self->queue_, sizeof size);
        if (event == nullptr) {
            // Bigger than a whole cycle can carry: it would block everything behind it.
            jack_ringbuffer_read_advance(self->queue_, size);
            continue;
        }
        jack_ringbuffer_read(self->queue_, reinterpret_cast<char*>(event), size);
        wroteAny = true;
    }
    return 0;
}

void JackOutputPort::serverGone(void* arg) {
    static_cast<JackOutputPort*>(arg)->serverGone_ = true;
}

} // namespace midilib
