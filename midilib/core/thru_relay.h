// MIDI Thru: the input port's handler passes each message straight to the Thru output.
#pragma once

#include "core/ports.h"

#include <memory>
#include <mutex>

namespace midilib {

class ThruRelay {
public:
    // One of the engine's ports, whose sends do not throw.
    void setTarget(std::shared_ptr<OutputPort> target);
    // Runs on the input port's thread.
    void pass(Bytes message);

private:
    std::mutex mutex_;
    std::shared_ptr<OutputPort> target_;
};

} // namespace midilib
