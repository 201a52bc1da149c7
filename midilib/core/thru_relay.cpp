/*
 * Hands messages to the current target, if one is set.
 */
#include "core/thru_relay.h"

namespace midilib {

void ThruRelay::setTarget(std::shared_ptr<OutputPort> target) {
    std::lock_guard lock(mutex_);
    target_ = std::move(target);
}

void ThruRelay::pass(Bytes message) {
    std::shared_ptr<OutputPort> target;
    {
        std::lock_guard lock(mutex_);
        // Copied so that sending happens outside the lock and the port outlives a change of
        // target.
        target = target_;
    }
    if (target) {
        target->send(message);
    }
}

} // namespace midilib
