// Turns ticks into time from the song's start, exactly: each event's time is computed from
// the tempo map in one step and rounded once, never summed from rounded intervals.
// Times stop at kLatestTime: a file's ticks and tempos can reach far past what a 64-bit
// count of nanoseconds holds, and a wrapped time would send the song back in time.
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

    // A tick past lastTick() gives kLatestTime.
    std::int64_t nanosAt(std::uint64_t tick) const;
    // The last tick at or before the time, at most lastTick().
    std::uint64_t tickAt(std::int64_t nanos) const;
    // The last tick at or before kLatestTime.
    std::uint64_t lastTick() const { return lastTick_; }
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
    std::uint64_t lastTick_ = 0;

    std::uint64_t lastTickAtOrBefore(std::int64_t nanos) const;
};

inline constexpr std::uint32_t kDefaultTempo = 500000;
// About 146 years; half the range of the steady clock's nanoseconds, so that a song's times
// added to the clock's reading still fit.
inline constexpr std::int64_t kLatestTime = std::int64_t{1} << 62;

} // namespace midilib
