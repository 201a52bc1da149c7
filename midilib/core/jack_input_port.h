// A JACK MIDI input of the library's own. RtMidi's JACK input joins every event after a
// System Exclusive start that lacks its end to that message, without limit: a sender that
// never ends one holds back everything behind it and uses up the memory. Here the events go
// through the message assembler, which ends such a message at the next status byte and drops
// it once it grows too long.
#pragma once

#include "core/message_assembler.h"
#include "core/ports.h"

#include <atomic>
#include <jack/jack.h>
#include <string>

namespace midilib {

class JackInputPort : public InputPort {
public:
    // Connects the named JACK port to a port of a new client; throws PortError. The handler
    // runs on JACK's process thread.
    JackInputPort(const std::string& clientName, const std::string& source, InputHandler handler);
    ~JackInputPort() override;
    JackInputPort(const JackInputPort&) = delete;
    JackInputPort& operator=(const JackInputPort&) = delete;

    bool lost() const override { return serverGone_; }

private:
    static int process(jack_nframes_t frames, void* self);
    static void serverGone(void* self);
    void close();

    InputHandler handler_;
    MessageAssembler assembler_;
    jack_client_t* client_ = nullptr;
    jack_port_t* port_ = nullptr;
    std::atomic<bool> serverGone_{false};
};

} // namespace midilib
