/*
 * Passes messages to the wrapped port and turns its PortError into a report to the shared
 * failures, so that the sender carries on.
 */
#include "core/watched_port.h"

namespace midilib {

WatchedPort::WatchedPort(std::unique_ptr<OutputPort> port, std::string name, PortFailures& failures)
    : port_(std::move(port)), name_(std::move(name)), failures_(failures),
      failing_(failures.failing(name_)) {}

void WatchedPort::send(Bytes message) {
    try {
        port_->send(message);
    } catch (const PortError& e) {
        failing_ = true;
        failures_.failed(name_, "Cannot send to the MIDI output port \"" + name_ +
                                    "\": " + e.what() +
                                    ". It is tried again with every message, and works again "
                                    "as soon as it can.");
        return;
    }
    // The exchange reads and clears the flag in one step, so a recovery is reported once even when
    // sends overlap.
    if (failing_.exchange(false)) {
        failures_.worked(name_);
    }
}

} // namespace midilib
