#include "core/rtmidi_source.h"

#include "core/jack_input_port.h"
#include "core/jack_output_port.h"
#include "core/jack_server.h"

#include <mutex>
#include <thread>
#include <unistd.h>

namespace midilib {

namespace {

// RtMidi reports through this callback instead of printing or throwing once it is set.
void keepError(RtMidiError::Type, const std::string& text, void* userData) {
    *static_cast<std::string*>(userData) = text;
}

bool isOwnPort(const std::string& name) {
    return name.rfind(kClientName, 0) == 0;
}

template <typename Endpoint> std::vector<std::string> namesOf(Endpoint& endpoint) {
    std::vector<std::string> names;
    const unsigned count = endpoint.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        std::string name = endpoint.getPortName(i);
        if (!name.empty() && !isOwnPort(name)) {
            names.push_back(std::move(name));
        }
    }
    return names;
}

// Without the sequencer device or a JACK server RtMidi, alsa-lib and libjack would print
// their failure every time.
bool systemPresent(RtMidi::Api api) {
    if (api == RtMidi::UNIX_JACK) {
        return jackServerRunning();
    }
    return ::access("/dev/snd/seq", R_OK | W_OK) == 0;
}

template <typename Endpoint> std::vector<std::string> listPorts(RtMidi::Api api) {
    if (!systemPresent(api)) {
        return {};
    }
    try {
        Endpoint endpoint(api, kClientName);
        std::string ignored;
        endpoint.setErrorCallback(keepError, &ignored);
        return namesOf(endpoint);
    } catch (const RtMidiError&) {
        return {}; // the system (no sequencer device, no JACK server) is not there
    }
}

template <typename Endpoint>
void connect(Endpoint& endpoint, const std::string& name, const std::string& ownPortName,
             std::string& error) {
    const unsigned count = endpoint.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        if (endpoint.getPortName(i) == name) {
            endpoint.openPort(i, ownPortName);
            if (!endpoint.isPortOpen()) {
                throw PortError(error.empty() ? "the system refused the connection" : error);
            }
            return;
        }
    }
    throw PortError("the port is not available (unplugged, or its program has ended)");
}

// JACK makes a new connection part of its graph a cycle or two after it was asked for.
constexpr auto kJackSettleTime = std::chrono::milliseconds(50);

// ALSA sequencer outputs; JACK has its own.
class RtMidiOutputPort : public OutputPort {
public:
    RtMidiOutputPort(RtMidi::Api api, const std::string& name) try : out_(api, kClientName) {
        out_.setErrorCallback(keepError, &error_);
        connect(out_, name, "out", error_);
    } catch (const RtMidiError& e) {
        throw PortError(e.getMessage());
    }

    void send(Bytes message) override {
        std::lock_guard lock(mutex_);
        out_.sendMessage(message.data(), message.size());
    }

    std::chrono::microseconds byteTime() const override { return kMidiCableByteTime; }

private:
    std::string error_;
    std::mutex mutex_; // RtMidi's queue to the system takes one writer at a time
    RtMidiOut out_;
};

// ALSA sequencer inputs; JACK has its own.
class RtMidiInputPort : public InputPort {
public:
    RtMidiInputPort(RtMidi::Api api, const std::string& name, InputHandler handler) try
        : handler_(std::move(handler)), in_(api, kClientName) {
        in_.setErrorCallback(keepError, &error_);
        in_.ignoreTypes(false, false, false);
        in_.setCallback(deliver, this);
        connect(in_, name, "in", error_);
        if (api == RtMidi::UNIX_JACK) {
            std::this_thread::sleep_for(kJackSettleTime);
        }
    } catch (const RtMidiError& e) {
        throw PortError(e.getMessage());
    }

    ~RtMidiInputPort() override { in_.closePort(); }

private:
    static void deliver(double, std::vector<unsigned char>* message, void* self) {
        if (message != nullptr && !message->empty()) {
            static_cast<RtMidiInputPort*>(self)->handler_(Bytes(message->data(), message->size()));
        }
    }

    std::string error_;
    InputHandler handler_;
    RtMidiIn in_;
};

} // namespace

RtMidiSource::RtMidiSource(RtMidi::Api api) : api_(api) {}

std::vector<std::string> RtMidiSource::outputNames() {
    return listPorts<RtMidiOut>(api_);
}

std::vector<std::string> RtMidiSource::inputNames() {
    return listPorts<RtMidiIn>(api_);
}

std::unique_ptr<OutputPort> RtMidiSource::openOutput(const std::string& name) {
    if (api_ == RtMidi::UNIX_JACK) {
        return std::make_unique<JackOutputPort>(kClientName, name);
    }
    return std::make_unique<RtMidiOutputPort>(api_, name);
}

std::unique_ptr<InputPort> RtMidiSource::openInput(const std::string& name, InputHandler handler) {
    if (api_ == RtMidi::UNIX_JACK) {
        return std::make_unique<JackInputPort>(kClientName, name, std::move(handler));
    }
    return std::make_unique<RtMidiInputPort>(api_, name, std::move(handler));
}

} // namespace midilib
