// Turns ticks into time from the song's start, exactly: each event's time is computed from
// the tempo map in one step and rounded once, never summed from rounded intervals.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace midilib {

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t microsPerQuarter;
};

class SongTiming {
public:
    // The division word of the file header: ticks per quarter note, or, with the top bit
    // set, an SMPTE rate (-24, -25, -29 for 29.97 drop frame, -30) and ticks per frame.
    // Empty for a division that cannot be played (0, an unknown rate, 0 ticks a frame).
    static std::optional<SongTiming> fromDivision(std::uint16_t division,
                                                  std::vector<TempoChange> tempoMap);

    std::int64_t nanosAt(std::uint64_t tick) const;
    // The last tick at or before the time.
    std::uint64_t tickAt(std::int64_t nanos) const;
    // Ticks of one quarter note, or of one second for SMPTE divisions: the unit of a start
    // position given in beats.
    std::uint32_t ticksPerBeat() const { return ticksPerBeat_; }

private:
    struct Segment {
        std::uint64_t tick;
        std::uint32_t microsPerQuarter;
        unsigned __int128 scaledStart; // microseconds x ticks per quarter at the segment start
    };

    // Metrical: time = scaled / ticksPerQuarter. SMPTE: time = tick x numerator / denominator.
    bool smpte_ = false;
    std::uint32_t ticksPerQuarter_ = 0;
    std::uint64_t numerator_ = 0;
    std::uint64_t denominator_ = 0;
    std::uint32_t ticksPerBeat_ = 0;
    std::vector<Segment> segments_;
};

inline constexpr std::uint32_t kDefaultTempo = 500000;

} // namespace midilib
