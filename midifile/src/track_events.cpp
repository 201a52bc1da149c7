/*
 * Turns the bytes of one track into a list of events with absolute ticks. parseTrack calls step
 * until the end-of-track event, the end of the block or a fault; step reads the delta time and the
 * status, then hands over to channel, sysex or meta, which share the reader's position and the
 * running status. They check for the end of the block before they read, because Reader's own peek,
 * next and skip do not. Events read before a fault are kept.
 */
#include "midifile/track_events.h"

#include <optional>

namespace midifile {

namespace {

class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> block) : block_(block) {}

    bool atEnd() const { return pos_ >= block_.size(); }
    std::size_t pos() const { return pos_; }
    std::size_t remaining() const { return block_.size() - pos_; }
    std::uint8_t peek() const { return block_[pos_]; }
    std::uint8_t next() { return block_[pos_++]; }
    void skip(std::size_t count) { pos_ += count; }

    // A variable-length number of at most 4 bytes (28 bits).
    std::optional<std::uint32_t> number(TrackFault& fault) {
        std::uint32_t value = 0;
        for (int i = 0; i < 4; ++i) {
            if (atEnd()) {
                fault = TrackFault::TruncatedEvent;
                return std::nullopt;
            }
            const std::uint8_t byte = next();
            // Each byte adds 7 bits, highest first: 81 48 gives 1, then 1 * 128 + 72 = 200. A set
            // high bit says that another byte follows.
            value = (value << 7) | (byte & 0x7F);
            if ((byte & 0x80) == 0) {
                return value;
            }
        }
        fault = TrackFault::LongNumber;
        return std::nullopt;
    }

private:
    std::span<const std::uint8_t> block_;
    std::size_t pos_ = 0;
};

// Program change (C0) and channel pressure (D0) carry one data byte, the other channel messages
// two: C5 masks to C0 and gives 1.
int channelDataBytes(std::uint8_t status) {
    const std::uint8_t kind = status & 0xF0;
    return kind == 0xC0 || kind == 0xD0 ? 1 : 2;
}

constexpr std::uint8_t kMetaPort = 0x21;
constexpr std::uint8_t kMetaEndOfTrack = 0x2F;
constexpr std::uint8_t kMetaTempo = 0x51;

struct Parser {
    Reader in;
    ParsedTrack track;
    std::uint64_t tick = 0;
    // The last channel status, for events that leave theirs out; 0 means there is none to reuse.
    std::uint8_t runningStatus = 0;

    // Always returns false, so that a caller can record the fault and leave in one statement.
    bool fail(TrackFault fault, std::size_t offset) {
        track.fault = fault;
        track.faultOffset = offset;
        return false;
    }

    TrackEvent event(TrackEventKind kind) { return TrackEvent{tick, kind, 0, 0, 0, {}, 0}; }

    bool channel(std::uint8_t status, std::size_t start) {
        TrackEvent e = event(TrackEventKind::Channel);
        e.bytes[0] = status;
        const int count = channelDataBytes(status);
        for (int i = 0; i < count; ++i) {
            if (in.atEnd()) {
                return fail(TrackFault::TruncatedEvent, start);
            }
            if (in.peek() & 0x80) {
                return fail(TrackFault::StatusInData, start);
            }
            e.bytes[1 + i] = in.next();
        }
        e.size = static_cast<std::uint8_t>(1 + count);
        track.events.push_back(e);
        return true;
    }

    bool sysex(std::uint8_t status, std::size_t start) {
        TrackFault fault = TrackFault::None;
        const auto length = in.number(fault);
        if (!length) {
            return fail(fault, start);
        }
        // Checked before the skip, as a position past the end would make remaining() wrap round to
        // a huge number.
        if (*length > in.remaining()) {
            return fail(TrackFault::LengthPastBlock, start);
        }
        TrackEvent e = event(status == 0xF0 ? TrackEventKind::SysEx : TrackEventKind::SysExEscape);
        e.offset = static_cast<std::uint32_t>(in.pos());
        e.length = *length;
        in.skip(*length);
        track.events.push_back(e);
        // A channel event after this one has to bring its own status byte.
        runningStatus = 0;
        return true;
    }

    // Returns false at the end of the track as well as on a fault.
    bool meta(std::size_t start, bool& ended) {
        if (in.atEnd()) {
            return fail(TrackFault::TruncatedEvent, start);
        }
        const std::uint8_t type = in.next();
        TrackFault fault = TrackFault::None;
        const auto length = in.number(fault);
        if (!length) {
            return fail(fault, start);
        }
        if (*length > in.remaining()) {
            return fail(TrackFault::LengthPastBlock, start);
        }
        const std::size_t data = in.pos();
        if (type == kMetaTempo) {
            if (*length < 3) {
                return fail(TrackFault::ShortTempo, start);
            }
            TrackEvent e = event(TrackEventKind::Tempo);
            for (int i = 0; i < 3; ++i) {
                // Three bytes, highest first: 07 A1 20 gives 500000 microseconds per quarter note.
                e.value = (e.value << 8) | in.next();
            }
            if (e.value == 0) {
                return fail(TrackFault::ZeroTempo, start);
            }
            track.events.push_back(e);
        } else if (type == kMetaPort && *length >= 1) {
            TrackEvent e = event(TrackEventKind::Port);
            e.value = in.next();
            track.events.push_back(e);
        } else if (type == kMetaEndOfTrack) {
            // The end is told through ended while the return value stays true; parseTrack's loop
            // stops on either.
            ended = true;
        }
        // Passes over what the branches left unread: a tempo event of length 5 has 3 bytes taken
        // and 2 skipped, and an unhandled type is skipped whole.
        in.skip(*length - (in.pos() - data));
        return true;
    }

    bool step(bool& ended) {
        // Faults are reported at the delta time, where the event begins, not at the byte that
        // failed.
        const std::size_t start = in.pos();
        TrackFault fault = TrackFault::None;
        const auto delta = in.number(fault);
        if (!delta) {
            return fail(fault, start);
        }
        tick += *delta;
        if (in.atEnd()) {
            return fail(TrackFault::TruncatedEvent, start);
        }
        const std::uint8_t first = in.peek();
        if (first < 0x80) {
            if (runningStatus == 0) {
                return fail(TrackFault::DataWithoutStatus, start);
            }
            // The first byte is data here and has not been taken, so channel reads it: after 90 3C
            // 40 and a new delta time, the bytes 3C 00 make the event 90 3C 00.
            return channel(runningStatus, start);
        }
        in.next();
        if (first < 0xF0) {
            runningStatus = first;
            return channel(first, start);
        }
        if (first == 0xF0 || first == 0xF7) {
            return sysex(first, start);
        }
        if (first == 0xFF) {
            return meta(start, ended);
        }
        return fail(TrackFault::UnknownStatus, start);
    }
};

} // namespace

ParsedTrack parseTrack(std::span<const std::uint8_t> block) {
    Parser parser{Reader(block), {}};
    bool ended = false;
    // A block that runs out between two events ends without a fault, even with no end-of-track
    // event.
    while (!ended && !parser.in.atEnd() && parser.step(ended)) {
    }
    parser.track.endTick = parser.tick;
    // A plain return does not move a member out of a local object, so the move is spelled out.
    return std::move(parser.track);
}

std::string describeFault(TrackFault fault) {
    switch (fault) {
    case TrackFault::None:
        return "no fault";
    case TrackFault::LengthPastBlock:
        return "an event's length runs past the end of the track";
    case TrackFault::DataWithoutStatus:
        return "a data byte has no status byte before it";
    case TrackFault::TruncatedEvent:
        return "the track ends inside an event";
    case TrackFault::LongNumber:
        return "a variable-length number is longer than 4 bytes";
    case TrackFault::ShortTempo:
        return "a tempo event is shorter than 3 bytes";
    case TrackFault::ZeroTempo:
        return "a tempo event sets a tempo of 0";
    case TrackFault::UnknownStatus:
        return "an event has a status byte that a MIDI file cannot hold";
    case TrackFault::StatusInData:
        return "a status byte stands where a data byte belongs";
    }
    return "unknown fault";
}

} // namespace midifile
