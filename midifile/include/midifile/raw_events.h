// The events of one track block as they stand in the file, each with its absolute tick and
// its bytes after the delta time, so that a writer can move and drop events and copy the
// others unchanged, meta events of every kind among them. Only blocks that parseTrack
// accepts are walked.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

namespace midifile {

enum class RawEventKind : std::uint8_t { Channel, SysEx, SysExEscape, Meta };

struct RawEvent {
    std::uint64_t tick;
    RawEventKind kind;
    std::uint8_t status;   // Channel: the status in effect, written or running
    std::uint8_t metaType; // Meta only
    std::uint32_t begin;   // the event's bytes after its delta time, within the block
    std::uint32_t end;
    std::uint32_t payload; // SysEx kinds and Meta: where the data after the length starts
};

// None when the block is malformed.
std::optional<std::vector<RawEvent>> rawEvents(std::span<const std::uint8_t> block);

constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;

bool isNoteOn(const RawEvent& event, std::span<const std::uint8_t> block);

} // namespace midifile
