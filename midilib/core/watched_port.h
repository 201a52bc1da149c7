// An output as the engine hands it to the sender, the player and MIDI Thru. A send that the
// port refuses is told once (PortFailures) with the port's name and the system's reason,
// and the message goes nowhere; every later message tries the port again, so that a port
// that comes back works again at once. send() never throws.
#pragma once

#include "core/port_failures.h"
#include "core/ports.h"

#include <atomic>
#include <memory>
#include <string>

namespace midilib {

class WatchedPort : public OutputPort {
public:
    WatchedPort(std::unique_ptr<OutputPort> port, std::string name, PortFailures& failures);

    void send(Bytes message) override;
    std::chrono::microseconds byteTime() const override { return port_->byteTime(); }
    void setAnswerHandler(InputHandler handler) override {
        port_->setAnswerHandler(std::move(handler));
    }
    bool appliesAtOnce() const override { return port_->appliesAtOnce(); }
    std::string openNotice() override { return port_->openNotice(); }
    bool lost() const override { return port_->lost(); }

private:
    std::unique_ptr<OutputPort> port_;
    std::string name_;
    PortFailures& failures_;
    std::atomic<bool> failing_; // this port's failure is told and has not ended
};

} // namespace midilib
