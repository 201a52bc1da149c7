// The System Exclusive messages of a track as they reach the wire: an F0 packet begins a
// message and F7 packets continue it until a packet ends in F7. An F7 packet that continues
// nothing carries raw bytes (real-time bytes, for one), not a message.
#pragma once

#include "midifile/track_events.h"

#include <cstdint>
#include <span>
#include <vector>

namespace midifile {

enum class SysExFault : std::uint8_t {
    None,
    CutShort,   // a status byte inside a message, or F7 before its packet ends
    WithoutEnd, // the track ends before the message does
};

struct SysExMessage {
    std::uint64_t tick;              // of the packet that began it
    std::vector<std::uint8_t> bytes; // F0 to F7
};

struct TrackSysEx {
    std::vector<SysExMessage> messages;
    SysExFault fault = SysExFault::None;
};

// `track` is parseTrack(block) without a fault.
TrackSysEx sysExMessages(std::span<const std::uint8_t> block, const ParsedTrack& track);

} // namespace midifile
