/*
 * Builds a timing from the division and the tempo changes, then converts both ways between ticks
 * and nanoseconds. Metrical songs go through segments of constant tempo, found by binary search;
 * SMPTE songs use one fixed ratio and ignore the tempo map. Products are formed in 128 bits and
 * capped before they are narrowed to the type returned.
 */
#include "core/song_timing.h"

#include <algorithm>

namespace midilib {

std::optional<SongTiming> SongTiming::fromDivision(std::uint16_t division,
                                                   std::vector<TempoChange> tempoMap) {
    SongTiming timing;
    if (division & 0x8000) {
        // The high byte is the negated rate: in 0xE728 it is -25, and the low byte gives 40 ticks
        // a frame, so 1000 ticks last a second and each is 1,000,000 ns long.
        const int rate = -static_cast<int>(static_cast<std::int8_t>(division >> 8));
        const std::uint64_t ticksPerFrame = division & 0xFF;
        if (ticksPerFrame == 0 || (rate != 24 && rate != 25 && rate != 29 && rate != 30)) {
            return std::nullopt;
        }
        timing.smpte_ = true;
        // 29 stands for 29.97 frames a second: 30000 frames in 1001 seconds.
        timing.numerator_ = rate == 29 ? 1'000'000'000ULL * 1001 : 1'000'000'000ULL;
        timing.denominator_ = rate == 29 ? 30000 * ticksPerFrame : rate * ticksPerFrame;
        timing.ticksPerBeat_ = static_cast<std::uint32_t>((rate == 29 ? 30 : rate) * ticksPerFrame);
        timing.lastTick_ = timing.lastTickAtOrBefore(kLatestTime);
        return timing;
    }
    if (division == 0) {
        return std::nullopt;
    }
    timing.ticksPerQuarter_ = division;
    timing.ticksPerBeat_ = division;
    std::stable_sort(tempoMap.begin(), tempoMap.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    // The segment at tick 0 guarantees that the searches below have one to step back to.
    timing.segments_.push_back({0, kDefaultTempo, 0});
    for (const TempoChange& change : tempoMap) {
        Segment& last = timing.segments_.back();
        // A change on a segment's own tick replaces its tempo, so the last one given wins; at tick
        // 0 it replaces the default.
        if (change.tick == last.tick) {
            last.microsPerQuarter = change.microsPerQuarter;
            continue;
        }
        // With 480 ticks per quarter at 500000 us, a change at tick 960 starts at 480,000,000,
        // which nanosAt turns into 1,000,000,000 ns.
        const unsigned __int128 start =
            last.scaledStart +
            static_cast<unsigned __int128>(change.tick - last.tick) * last.microsPerQuarter;
        timing.segments_.push_back({change.tick, change.microsPerQuarter, start});
    }
    // Asked directly, because tickAt would cap the answer at lastTick_, which is still 0 here.
    timing.lastTick_ = timing.lastTickAtOrBefore(kLatestTime);
    return timing;
}

std::int64_t SongTiming::nanosAt(std::uint64_t tick) const {
    // Neither product can overflow: a tick below 2^64 times at most 10^12, or a scaled time
    // below 2^89 times 1000.
    unsigned __int128 time = 0;
    if (smpte_) {
        time = static_cast<unsigned __int128>(tick) * numerator_ / denominator_;
    } else {
        auto after = std::upper_bound(segments_.begin(), segments_.end(), tick,
                                      [](std::uint64_t t, const Segment& s) { return t < s.tick; });
        const Segment& s = *std::prev(after);
        const unsigned __int128 scaled =
            s.scaledStart + static_cast<unsigned __int128>(tick - s.tick) * s.microsPerQuarter;
        time = scaled * 1000 / ticksPerQuarter_;
    }
    return static_cast<std::int64_t>(std::min(time, static_cast<unsigned __int128>(kLatestTime)));
}

std::uint64_t SongTiming::tickAt(std::int64_t nanos) const {
    return std::min(lastTickAtOrBefore(std::min(nanos, kLatestTime)), lastTick_);
}

// The largest tick whose time, rounded down, is at most the given one: its exact time is
// below nanos + 1.
std::uint64_t SongTiming::lastTickAtOrBefore(std::int64_t nanos) const {
    if (nanos < 0) {
        return 0;
    }
    const auto below = static_cast<unsigned __int128>(nanos) + 1;
    unsigned __int128 tick = 0;
    if (smpte_) {
        tick = (below * denominator_ - 1) / numerator_;
    } else {
        // The largest scaled time still below the bound. With 480 ticks per quarter at 500000 us,
        // 1,000,000,000 ns gives 480,000,000 and tick 960, while one nanosecond less gives
        // 479,999,999 and tick 959.
        const unsigned __int128 scaled = (below * ticksPerQuarter_ - 1) / 1000;
        // The segment holding the time: the last one that starts at or before it.
        auto after = std::upper_bound(
            segments_.begin(), segments_.end(), scaled,
            [](unsigned __int128 t, const Segment& s) { return t < s.scaledStart; });
        const Segment& s = *std::prev(after);
        tick = s.tick + (scaled - s.scaledStart) / s.microsPerQuarter;
    }
    // A very small tempo value can put the tick past 64 bits, so it is capped before the
    // narrowing.
    return static_cast<std::uint64_t>(std::min(tick, static_cast<unsigned __int128>(UINT64_MAX)));
}

} // namespace midilib
