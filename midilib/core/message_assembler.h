// Cuts bytes, as a cable carries them, into complete messages: running status is expanded,
// a System Exclusive message may come in pieces (a song's F0 packet and its F7
// continuations), and real-time bytes may stand anywhere, even inside System Exclusive.
#pragma once

#include "core/ports.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace midilib {

class MessageAssembler {
public:
    using Deliver = std::function<void(Bytes message)>;
    // A System Exclusive message that grows longer is dropped, so that a sender that never
    // ends one cannot use up the memory.
    static constexpr std::size_t kMaxSysExLength = std::size_t{1} << 20;

    void feed(Bytes bytes, const Deliver& deliver);
    // One event of a port whose events are whole messages (JACK): running status does not
    // carry over from the event before, so data bytes at its start only continue a System
    // Exclusive message that is still open, and are dropped otherwise.
    void feedEvent(Bytes event, const Deliver& deliver);

private:
    void begin(std::uint8_t status, const Deliver& deliver);

    std::vector<std::uint8_t> pending_;
    std::size_t expected_ = 0; // length of the pending short message
    std::uint8_t runningStatus_ = 0;
    bool inSysEx_ = false;
};

} // namespace midilib
