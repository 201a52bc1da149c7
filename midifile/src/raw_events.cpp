/*
 * Walks a track block a second time after parseTrack has accepted it, recording byte ranges
 * instead of decoded values. One cursor moves through delta time, lead byte, optional length and
 * data, while the tick adds up and the running status carries from event to event. The ranges are
 * offsets into the caller's block, so they mean something only together with that same block.
 */
#include "midifile/raw_events.h"

#include "midifile/track_events.h"

namespace midifile {
namespace {

struct Cursor {
    std::span<const std::uint8_t> block;
    std::size_t at = 0;
    std::optional<std::uint32_t> number() {
        std::uint32_t value = 0;
        // Stops after four bytes, so the value stays within 28 bits; 0x81 0x48 gives (1 << 7) |
        // 0x48 = 200.
        for (int i = 0; i < 4 && at < block.size(); ++i) {
            const std::uint8_t byte = block[at++];
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        return std::nullopt;
    }
};

int channelDataBytes(std::uint8_t status) {
    const std::uint8_t high = status & 0xF0;
    return high == 0xC0 || high == 0xD0 ? 1 : 2;
}

} // namespace

std::optional<std::vector<RawEvent>> rawEvents(std::span<const std::uint8_t> block) {
    if (parseTrack(block).fault != TrackFault::None) {
        return std::nullopt;
    }
    std::vector<RawEvent> events;
    Cursor cursor{block};
    std::uint64_t tick = 0;
    std::uint8_t running = 0;
    while (cursor.at < block.size()) {
        const auto delta = cursor.number();
        // A delta time with no event after it is refused, which also keeps the read of the lead
        // byte inside the block.
        if (!delta || cursor.at >= block.size()) {
            return std::nullopt;
        }
        tick += *delta;
        RawEvent event{tick, RawEventKind::Channel, 0, 0, static_cast<std::uint32_t>(cursor.at), 0,
                       0};
        const std::uint8_t lead = block[cursor.at];
        std::size_t length = 0;
        if (lead == 0xFF) {
            if (cursor.at + 2 > block.size()) {
                return std::nullopt;
            }
            event.kind = RawEventKind::Meta;
            event.metaType = block[cursor.at + 1];
            cursor.at += 2;
            const auto size = cursor.number();
            if (!size) {
                return std::nullopt;
            }
            length = *size;
        } else if (lead == 0xF0 || lead == 0xF7) {
            event.kind = lead == 0xF0 ? RawEventKind::SysEx : RawEventKind::SysExEscape;
            // Zero stands for no status in effect; the meta branch leaves the value alone, so
            // running status survives meta events.
            running = 0;
            ++cursor.at;
            const auto size = cursor.number();
            if (!size) {
                return std::nullopt;
            }
            length = *size;
        } else {
            // Without the high bit the byte is already data, so the cursor stays on it and the
            // event's range holds no status byte.
            if (lead & 0x80) {
                running = lead;
                ++cursor.at;
            }
            if (running == 0) {
                return std::nullopt;
            }
            event.status = running;
            length = static_cast<std::size_t>(channelDataBytes(running));
        }
        event.payload = static_cast<std::uint32_t>(cursor.at);
        // Compared with what is left rather than added to the position, so a huge length cannot
        // wrap around.
        if (length > block.size() - cursor.at) {
            return std::nullopt;
        }
        cursor.at += length;
        event.end = static_cast<std::uint32_t>(cursor.at);
        events.push_back(event);
        if (event.kind == RawEventKind::Meta && event.metaType == kMetaEndOfTrack) {
            break;
        }
    }
    return events;
}

bool isNoteOn(const RawEvent& event, std::span<const std::uint8_t> block) {
    // The last byte is the velocity whether or not the status was written; a note-on with velocity
    // 0 counts as a note-off.
    return event.kind == RawEventKind::Channel && (event.status & 0xF0) == 0x90 &&
           block[event.end - 1] != 0;
}

} // namespace midifile
