/*
 * Joins the System Exclusive packets of a parsed track into whole messages. sysExMessages walks
 * the events in order and keeps at most one message pending, which appendPacket extends until an
 * F7 ends it. The first fault stops the walk, and the messages finished before it stay in the
 * result.
 */
#include "midifile/sysex_messages.h"

#include <optional>

namespace midifile {
namespace {

constexpr std::uint8_t kSysExStart = 0xF0;
constexpr std::uint8_t kSysExEnd = 0xF7;

// Appends a packet to the message it continues; the message moves to `out` once it ends.
SysExFault appendPacket(std::optional<SysExMessage>& pending, std::span<const std::uint8_t> packet,
                        std::vector<SysExMessage>& out) {
    for (std::size_t i = 0; i < packet.size(); ++i) {
        const std::uint8_t byte = packet[i];
        pending->bytes.push_back(byte);
        if (byte == kSysExEnd) {
            // The end byte must close its packet: an F7 with more bytes behind it is a fault.
            if (i + 1 != packet.size()) {
                return SysExFault::CutShort;
            }
            out.push_back(std::move(*pending));
            pending.reset();
            return SysExFault::None;
        }
        if (byte >= 0x80) {
            return SysExFault::CutShort;
        }
    }
    return SysExFault::None;
}

} // namespace

TrackSysEx sysExMessages(std::span<const std::uint8_t> block, const ParsedTrack& track) {
    TrackSysEx result;
    std::optional<SysExMessage> pending;
    for (const TrackEvent& event : track.events) {
        if (event.kind == TrackEventKind::SysEx) {
            if (pending) {
                result.fault = SysExFault::CutShort;
                return result;
            }
            // The event's data leaves out the F0 status byte, so it is put back here.
            pending = SysExMessage{event.tick, {kSysExStart}};
        } else if (event.kind != TrackEventKind::SysExEscape || !pending) {
            continue;
        }
        result.fault =
            appendPacket(pending, block.subspan(event.offset, event.length), result.messages);
        if (result.fault != SysExFault::None) {
            return result;
        }
    }
    if (pending) {
        result.fault = SysExFault::WithoutEnd;
    }
    return result;
}

} // namespace midifile
