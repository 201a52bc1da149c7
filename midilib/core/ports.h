// What the library sends to and listens on. Every kind of port (ALSA, JACK, the capture file,
// the built-in synthesizer) plugs in as a PortSource.
#pragma once

#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

namespace midilib {

using Bytes = std::span<const std::uint8_t>;

// Called from the port's own thread with each complete message that arrives.
using InputHandler = std::function<void(Bytes message)>;

// Thrown when a port cannot be opened or used; what() is the system's reason.
struct PortError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Takes complete MIDI messages (a short message, or a whole System Exclusive message).
// send() may be called from several threads at once.
class OutputPort {
public:
    virtual ~OutputPort() = default;
    virtual void send(Bytes message) = 0;
    // How long one byte takes on a 31250-baud cable behind this port; zero when there is
    // no cable, so nothing needs to wait for the wire.
    virtual std::chrono::microseconds byteTime() const { return {}; }
    // A port that answers what it is sent (the built-in synthesizer answers data requests)
    // hands each answer to this handler, on the sender's thread.
    virtual void setAnswerHandler(InputHandler) {}
    // True when the receiver takes each message in full as it arrives (no tone module
    // behind a cable that needs time to digest it), so a sender need not pause after one.
    virtual bool appliesAtOnce() const { return false; }
    // What the user should know about a port that opened but cannot do all its work (a
    // synthesizer without sound); empty when nothing. Asked once, after the port opened.
    virtual std::string openNotice() { return {}; }
    // True once what the port was connected to has gone for good (a JACK server that
    // stopped), so that the port must be opened anew to work again.
    virtual bool lost() const { return false; }
};

// Closing the port (destroying it) stops the handler calls.
class InputPort {
public:
    virtual ~InputPort() = default;
    // As OutputPort::lost().
    virtual bool lost() const { return false; }
};

class PortSource {
public:
    virtual ~PortSource() = default;
    virtual std::vector<std::string> outputNames() = 0;
    virtual std::vector<std::string> inputNames() = 0;
    // Both throw PortError.
    virtual std::unique_ptr<OutputPort> openOutput(const std::string& name) = 0;
    virtual std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler) = 0;
};

inline constexpr std::chrono::microseconds kMidiCableByteTime{320};

// The client name under which the library's own ports appear to the system.
inline constexpr const char* kClientName = "MIDILib";

} // namespace midilib
