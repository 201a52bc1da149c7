// Where the patch engine hands the entries it sends: the paced transmission to the module.
#pragma once

#include "param_map.h"

#include <cstdint>
#include <functional>
#include <span>

namespace gs {

struct EntryToSend {
    std::uint8_t deviceId;
    GsAddress address;
    std::span<const std::uint8_t> defaults;
    std::span<const std::uint8_t> current;
};

class Transmission {
public:
    virtual ~Transmission() = default;
    // One edited entry, sent even when its bytes are unchanged (nothing without MIDI).
    virtual void sendEditedEntry(const EntryToSend& entry) = 0;
    // One entry of a run; skipped when current equals defaults unless isReset or force.
    // portHeld: the caller keeps the output open for the whole run.
    virtual void sendEntry(const EntryToSend& entry, bool portHeld, bool isReset, bool force) = 0;
    // A run through held ports (a whole-patch send) begins. Until it ends, `inPause` (may be
    // empty) runs after each message of the run has been handed over, inside the pause that
    // follows, where its time does not lengthen the pause.
    virtual void runBegins(std::function<void()> inPause) = 0;
    virtual void runEnds() = 0;
};

} // namespace gs
