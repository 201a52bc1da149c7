/*
 * Receives MIDI events on a JACK port of its own and passes them through the assembler to the
 * handler. The constructor opens the client, registers the port and starts it; from then on
 * process() runs once a cycle, until close() stops the client.
 */
#include "core/jack_input_port.h"

#include "core/jack_client.h"

#include <jack/midiport.h>

namespace midilib {

JackInputPort::JackInputPort(const std::string& clientName, const std::string& source,
                             InputHandler handler)
    : handler_(std::move(handler)) {
    client_ = openJackClient(clientName);
    port_ = jack_port_register(client_, "in", JACK_DEFAULT_MIDI_TYPE, JackPortIsInput, 0);
    if (port_ == nullptr) {
        // A constructor that throws runs no destructor, so the client is closed here, and again in
        // the catch below.
        close();
        throw PortError("JACK refused a new port");
    }
    try {
        startJackClient(client_, process, serverGone, this, source, source.c_str(),
                        jack_port_name(port_));
    } catch (const PortError&) {
        close();
        throw;
    }
}

JackInputPort::~JackInputPort() {
    close();
}

// Afterwards the handler may go.
void JackInputPort::close() {
    closeJackClient(client_, serverGone_);
    // Null turns a second close() into a no-op.
    client_ = nullptr;
}

int JackInputPort::process(jack_nframes_t frames, void* arg) {
    auto* self = static_cast<JackInputPort*>(arg);
    void* buffer = jack_port_get_buffer(self->port_, frames);
    const jack_nframes_t count = jack_midi_get_event_count(buffer);
    for (jack_nframes_t i = 0; i < count; ++i) {
        jack_midi_event_t event;
        // An event that cannot be read is skipped; the others of the cycle still go through.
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
