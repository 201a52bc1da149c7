#include "core/jack_input_port.h"

#include "core/jack_server.h"

#include <jack/midiport.h>
#include <thread>

namespace midilib {

namespace {

// JACK makes a new connection part of its graph a cycle or two after it was asked for.
constexpr auto kSettleTime = std::chrono::milliseconds(50);

} // namespace

JackInputPort::JackInputPort(const std::string& clientName, const std::string& source,
                             InputHandler handler)
    : handler_(std::move(handler)) {
    silenceJackMessages();
    client_ = jack_client_open(clientName.c_str(), JackNoStartServer, nullptr);
    if (client_ == nullptr) {
        throw PortError("the JACK server cannot be reached");
    }
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (port_ == nullptr) {
        close();
        throw PortError("JACK refused a new port");
    }
    jack_set_process_callback(client_, process, this);
    jack_on_shutdown(client_, serverGone, this);
    if (jack_activate(client_) != 0) {
        close();
        throw PortError("JACK refused to start the port");
    }
    if (jack_port_by_name(client_, source.c_str()) == nullptr) {
        close();
        throw PortError("the port is not available (unplugged, or its program has ended)");
    }
    if (jack_connect(client_, source.c_str(), jack_port_name(port_)) != 0) {
        close();
        throw PortError("the system refused the connection");
    }
    std::this_thread::sleep_for(kSettleTime);
}

JackInputPort::~JackInputPort() {
    close();
}

void JackInputPort::close() {
    // Once deactivated the process callback has returned for good, so the handler may go.
    // A client the server has thrown out crashes libjack when it is deactivated.
    if (client_ != nullptr && !serverGone_) {
        jack_deactivate(client_);
        jack_client_close(client_);
    }
    client_ = nullptr;
}

int JackInputPort::process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackInputPort*>(arg);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        if (jack_midi_event_get(&event, buffer, i) == 0) {
            self->assembler_.feedEvent(Bytes(event.buffer, event.size), self->handler_);
        }
    }
    return 0;
}

void JackInputPort::serverGone(void* arg) {
    static_cast<JackInputPort*>(arg)->serverGone_ = true;
}

} // namespace midilib
