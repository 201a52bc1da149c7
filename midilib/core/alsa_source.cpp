/*
 * Lists and opens the ALSA sequencer's MIDI ports through RtMidi. Ports are found by name:
 * listPorts gathers the names, and connect looks a name up again when a port is opened, since port
 * numbers can change in between. RtMidi's errors land in a string through keepError, and the port
 * classes turn them, and RtMidi's exceptions, into PortError.
 */
#include "core/alsa_source.h"

#include <RtMidi.h>
#include <mutex>
#include <unistd.h>

namespace midilib {

namespace {

// RtMidi reports through this callback instead of printing or throwing once it is set.
void keepError(RtMidiError::Type, const std::string& text, void* userData) {
    *static_cast<std::string*>(userData) = text;
}

bool isOwnPort(const std::string& name) {
    // Matches the start of the name, so ports of another program whose name begins with
    // kClientName are hidden too.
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

// Without the sequencer device alsa-lib would print its failure every time.
bool systemPresent() {
    return ::access("/dev/snd/seq", R_OK | W_OK) == 0;
}

template <typename Endpoint> std::vector<std::string> listPorts() {
    if (!systemPresent()) {
        return {};
    }
    try {
        Endpoint endpoint(RtMidi::LINUX_ALSA, kClientName);
        std::string ignored;
        endpoint.setErrorCallback(keepError, &ignored);
        return namesOf(endpoint);
    } catch (const RtMidiError&) {
        return {}; // the sequencer is not there
    }
}

template <typename Endpoint>
void connect(Endpoint& endpoint, const std::string& name, const std::string& ownPortName,
             std::string& error) {
    const unsigned count = endpoint.getPortCount();
    for (unsigned i = 0; i < count; ++i) {
        // With two ports of the same name, the first is taken.
        if (endpoint.getPortName(i) == name) {
            endpoint.openPort(i, ownPortName);
            // With the error callback set, openPort can fail without throwing, so the outcome is
            // asked for; error then holds RtMidi's text if it gave one.
            if (!endpoint.isPortOpen()) {
                throw PortError(error.empty() ? "the system refused the connection" : error);
            }
            return;
        }
    }
    throw PortError("the port is not available (unplugged, or its program has ended)");
}

class AlsaOutputPort : public OutputPort {
public:
    // The try covers the member initialisers as well, so a failure to create out_ also becomes a
    // PortError.
    explicit AlsaOutputPort(const std::string& name) try : out_(RtMidi::LINUX_ALSA, kClientName) {
        out_.setErrorCallback(keepError, &error_);
        connect(out_, name, "out", error_);
    } catch (const RtMidiError& e) {
        throw PortError(e.getMessage());
    }

    // RtMidi tells of a refused message only through the error callback.
    void send(Bytes message) override {
        std::lock_guard lock(mutex_);
        // Cleared first, so that an old error is not taken for a failure of this message.
        error_.clear();
        out_.sendMessage(message.data(), message.size());
        if (!error_.empty()) {
            throw PortError(error_);
        }
    }

    std::chrono::microseconds byteTime() const override { return kMidiCableByteTime; }

private:
    std::string error_;
    std::mutex mutex_; // RtMidi's queue to the system takes one writer at a time
    // Declared after error_, so it is destroyed before the string its callback writes to.
    RtMidiOut out_;
};

class AlsaInputPort : public InputPort {
public:
    AlsaInputPort(const std::string& name, InputHandler handler) try
        : handler_(std::move(handler)), in_(RtMidi::LINUX_ALSA, kClientName) {
        in_.setErrorCallback(keepError, &error_);
        // RtMidi drops System Exclusive, timing and active sensing messages by default; this lets
        // them through.
        in_.ignoreTypes(false, false, false);
        // Set before the port opens, so that the first message already reaches handler_.
        in_.setCallback(deliver, this);
        connect(in_, name, "in", error_);
    } catch (const RtMidiError& e) {
        throw PortError(e.getMessage());
    }

    ~AlsaInputPort() override { in_.closePort(); }

private:
    static void deliver(double, std::vector<unsigned char>* message, void* self) {
        if (message != nullptr && !message->empty()) {
            // Runs on RtMidi's input thread, so handler_ must not count on being called by the
            // thread that opened the port.
            static_cast<AlsaInputPort*>(self)->handler_(Bytes(message->data(), message->size()));
        }
    }

    std::string error_;
    InputHandler handler_;
    RtMidiIn in_;
};

} // namespace

std::vector<std::string> AlsaSource::outputNames() {
    return listPorts<RtMidiOut>();
}

std::vector<std::string> AlsaSource::inputNames() {
    return listPorts<RtMidiIn>();
}

std::unique_ptr<OutputPort> AlsaSource::openOutput(const std::string& name) {
    return std::make_unique<AlsaOutputPort>(name);
}

std::unique_ptr<InputPort> AlsaSource::openInput(const std::string& name, InputHandler handler) {
    return std::make_unique<AlsaInputPort>(name, std::move(handler));
}

} // namespace midilib
