// Reads one track block of a Standard MIDI File (the bytes after "MTrk" and its length).
// Never reads past the block; a malformed event ends the track with a fault.
//
// Running status: a channel status carries over meta events (they never reach the wire,
// and many files rely on it) but not over System Exclusive events, which cancel it on the
// wire as well; a data byte after a SysEx event is a fault.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace midifile {

enum class TrackEventKind : std::uint8_t {
    Channel,     // bytes: status and one or two data bytes
    SysEx,       // F0 form: the message as it goes out, F0 included
    SysExEscape, // F7 form: raw bytes sent as they stand
    Tempo,       // value: microseconds per quarter note
    Port,        // value: the output port of the track's following events
};

struct TrackEvent {
    std::uint64_t tick;
    TrackEventKind kind;
    std::uint32_t value;
    std::uint32_t offset; // Channel: unused; SysEx kinds: where the payload starts
    std::uint32_t length; // SysEx kinds: payload length
    std::uint8_t bytes[3];
    std::uint8_t size; // Channel: 2 or 3
};

enum class TrackFault : std::uint8_t {
    None,
    LengthPastBlock,
    DataWithoutStatus,
    TruncatedEvent,
    LongNumber, // a variable-length number of more than 4 bytes
    ShortTempo,
    ZeroTempo,
    UnknownStatus,
    StatusInData,
};

struct ParsedTrack {
    std::vector<TrackEvent> events;
    std::uint64_t endTick = 0; // the end-of-track event, or the last event read
    TrackFault fault = TrackFault::None;
    std::size_t faultOffset = 0; // byte offset of the malformed event
};

ParsedTrack parseTrack(std::span<const std::uint8_t> block);

std::string describeFault(TrackFault fault);

} // namespace midifile
