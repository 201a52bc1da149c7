/*
 * Checks how MIDI track bytes become one timed list of events, and how ticks and nanoseconds
 * convert into each other. The timing tests give SongTiming::fromDivision a division and a list of
 * {tick, microseconds a quarter}; the song tests write raw track bytes, delta times included, and
 * hand them to buildSong through build(). A division that cannot be used gives no value at all,
 * while a damaged or overlong track still gives a song, cut short and with its fault set.
 */
#include "core/song.h"

#include <gtest/gtest.h>
#include <vector>

namespace midilib {
namespace {

using Block = std::vector<std::uint8_t>;

std::vector<std::uint8_t> bytesOf(const Song& song, std::size_t i) {
    const Bytes m = song.message(song.events[i]);
    return {m.begin(), m.end()};
}

// The tests pass a braced list, a temporary vector that is gone once the statement ends, so
// reading messages afterwards relies on the song keeping its own bytes.
std::optional<Song> build(std::uint16_t division, const std::vector<Block>& blocks) {
    std::vector<std::span<const std::uint8_t>> spans(blocks.begin(), blocks.end());
    return buildSong(division, spans);
}

TEST(SongTiming, EveryTimeComesFromTheTempoMapInOneStep) {
    // 3 ticks a quarter at 1 us a quarter: every tick lasts a third of a microsecond, so
    // adding rounded ticks would lose a nanosecond each time.
    auto timing = SongTiming::fromDivision(3, {{0, 1}, {3'000'000, 2}});
    ASSERT_TRUE(timing);
    // Tick 1 is 1000 / 3 = 333.3 ns, rounded down. Tick 3 000 000 is a million quarters of 1 us,
    // exactly 1 s; the next tick runs at 2 us a quarter and adds 666.7 ns, cut to 666.
    EXPECT_EQ(timing->nanosAt(1), 333);
    EXPECT_EQ(timing->nanosAt(3'000'000), 1'000'000'000);
    EXPECT_EQ(timing->nanosAt(3'000'001), 1'000'000'666);
    EXPECT_EQ(timing->tickAt(1'000'000'666), 3'000'001u);
    EXPECT_EQ(timing->tickAt(1'000'000'665), 3'000'000u);
}

TEST(SongTiming, DefaultTempoAndTempoChanges) {
    auto timing = SongTiming::fromDivision(480, {{960, 250000}});
    ASSERT_TRUE(timing);
    // No tempo is given before tick 960, so the MIDI default of 500 000 us a quarter holds there.
    EXPECT_EQ(timing->nanosAt(480), 500'000'000);
    EXPECT_EQ(timing->nanosAt(960), 1'000'000'000);
    EXPECT_EQ(timing->nanosAt(1440), 1'250'000'000);
    EXPECT_EQ(timing->tickAt(1'250'000'000), 1440u);
}

TEST(SongTiming, SmpteDivisions) {
    struct Case {
        std::uint16_t division;
        std::uint64_t tick;
        std::int64_t nanos;
    };
    // The high byte is the negated frame rate and the low byte the ticks a frame: 0xE728 is -25
    // and 40, so 1000 ticks last 1 s. Rate 29 means 30000/1001 frames a second, so 30 000 frames
    // take 1001 s.
    for (const Case& c :
         {Case{0xE728, 25 * 40, 1'000'000'000}, // -25 fps, 40 ticks a frame
          Case{0xE250, 30 * 80, 1'000'000'000}, Case{0xE304, 30000 * 4, 1001'000'000'000}, // 29.97
          Case{0xE801, 24, 1'000'000'000}}) {
        // The tempo of 1 us a quarter must have no effect, since SMPTE ticks divide seconds and
        // not quarters.
        auto timing = SongTiming::fromDivision(c.division, {{0, 1}});
        ASSERT_TRUE(timing) << c.division;
        EXPECT_EQ(timing->nanosAt(c.tick), c.nanos) << c.division;
        EXPECT_EQ(timing->tickAt(c.nanos), c.tick) << c.division;
    }
    // Found by the fuzzer: the time of a tick, rounded down, must still give that tick.
    auto odd = SongTiming::fromDivision(0xE7FF, {});
    ASSERT_TRUE(odd);
    // 25 * 255 = 6375 ticks a second put tick 1 at 156 862.7 ns. Plain division of the rounded 156
    // 862 gives just under one tick, which would round down to 0.
    EXPECT_EQ(odd->tickAt(odd->nanosAt(1)), 1u);
    EXPECT_FALSE(SongTiming::fromDivision(0xE700, {})) << "0 ticks a frame";
    EXPECT_FALSE(SongTiming::fromDivision(0xE60A, {})) << "26 frames a second";
    EXPECT_FALSE(SongTiming::fromDivision(0, {}));
}

TEST(Song, MergesTracksInTimeWithTheTempoOfAnyTrack) {
    const Block conductor = {0x00, 0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90, 0x00, 0xFF, 0x2F, 0x00};
    const Block a = {0x00, 0x90, 60, 100, 0x60, 0x80, 60, 0, 0x00, 0xFF, 0x2F, 0x00};
    const Block b = {0x30, 0x91, 64, 90, 0x30, 0x81, 64, 0};
    // The tempo 0x03D090, 250 000 us, stands in the first track yet times the notes of the others.
    // Track b has no end-of-track event, and that is no fault.
    auto song = build(96, {conductor, a, b});
    ASSERT_TRUE(song);
    ASSERT_EQ(song->events.size(), 4u);
    EXPECT_EQ(bytesOf(*song, 0), (std::vector<std::uint8_t>{0x90, 60, 100}));
    EXPECT_EQ(bytesOf(*song, 1), (std::vector<std::uint8_t>{0x91, 64, 90}));
    EXPECT_EQ(bytesOf(*song, 2), (std::vector<std::uint8_t>{0x80, 60, 0}))
        << "at one tick, the earlier track first";
    EXPECT_EQ(bytesOf(*song, 3), (std::vector<std::uint8_t>{0x81, 64, 0}));
    EXPECT_EQ(song->events[1].nanos, 125'000'000) << "48 ticks at 250 ms a quarter";
    EXPECT_EQ(song->endTick, 96u);
    EXPECT_FALSE(song->fault);
}

TEST(Song, SysExFormsPortsAndDataRequestsLeftOut) {
    const Block track = {
        0x00, 0xFF, 0x21, 0x01, 0x01,                                                 // port 1
        0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7, // DT1
        0x00, 0xF0, 0x0A, 0x41, 0x10, 0x42, 0x11, 0x40, 0x00, 0x04, 0x00, 0x00, 0xF7, // RQ1
        0x00, 0xF7, 0x03, 0xF0, 0x7E, 0xF7};
    auto song = build(96, {track});
    ASSERT_TRUE(song);
    ASSERT_EQ(song->events.size(), 2u);
    // The F0 form does not count the status byte in its length of 10, so the song puts F0 back in
    // front.
    EXPECT_EQ(bytesOf(*song, 0), (std::vector<std::uint8_t>{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                                            0x00, 0x04, 0x64, 0x58, 0xF7}));
    EXPECT_EQ(song->events[0].port, 1);
    // The F7 form gives its three bytes as they stand.
    EXPECT_EQ(bytesOf(*song, 1), (std::vector<std::uint8_t>{0xF0, 0x7E, 0xF7}));
}

TEST(Song, DataRequestsOfEveryRolandModelLength) {
    const std::vector<std::uint8_t> rq1 = {0xF0, 0x41, 0x10, 0x42, 0x11, 0x40, 0x00, 0x00, 0xF7};
    // The model number here takes three bytes, 00 00 2B, so the command 0x11 comes two places
    // later than after the one-byte 42. The yamaha message has 0x11 in the same place as rq1, but
    // another maker's number.
    const std::vector<std::uint8_t> longModel = {0xF0, 0x41, 0x10, 0x00, 0x00, 0x2B, 0x11, 0xF7};
    const std::vector<std::uint8_t> dt1 = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0xF7};
    const std::vector<std::uint8_t> yamaha = {0xF0, 0x43, 0x10, 0x4C, 0x11, 0xF7};
    EXPECT_TRUE(isDataRequest(rq1));
    EXPECT_TRUE(isDataRequest(longModel));
    EXPECT_FALSE(isDataRequest(dt1));
    EXPECT_FALSE(isDataRequest(yamaha));
}

TEST(Song, ADamagedTrackEndsTheSongAtItsFault) {
    const Block good = {0x00, 0x90, 60, 100, 0x60, 0x90, 62, 100, 0x60, 0x90, 64, 100};
    // The SysEx at tick 80 is whole; the fault comes 16 ticks later, at 96, as a SysEx leaves no
    // running status for 0x3C to use. The notes at 0 and 96 stay, the one at 192 goes.
    const Block bad = {0x50, 0xF0, 0x01, 0xF7, 0x10, 0x3C}; // a data byte after a SysEx
    auto song = build(96, {good, bad});
    ASSERT_TRUE(song);
    ASSERT_TRUE(song->fault);
    EXPECT_NE(song->fault->find("Track 2"), std::string::npos) << *song->fault;
    EXPECT_EQ(song->endTick, 0x60u);
    ASSERT_EQ(song->events.size(), 3u) << "events up to the fault's tick play";
}

TEST(Song, ASongLongerThanTheClockCountsEndsWhereItsTimeRunsOut) {
    // At 16.7 s a quarter and one tick a quarter, tick 600 000 000 lies past 2^63 ns.
    const Block track = {0x00, 0xFF, 0x51, 0x03, 0xFF, 0xFF, 0xFF, // tempo
                         0xDF, 0xAF, 0x84, 0x00, 0x90, 60,   100,  // tick 200 000 000
                         0xDF, 0xAF, 0x84, 0x00, 0x90, 62,   100,  // tick 400 000 000
                         0xDF, 0xAF, 0x84, 0x00, 0x90, 64,   100}; // tick 600 000 000
    auto song = build(1, {track});
    ASSERT_TRUE(song);
    std::int64_t previous = 0;
    for (const SongEvent& event : song->events) {
        EXPECT_GE(event.nanos, previous) << "at tick " << event.tick;
        previous = event.nanos;
    }
    // Tick 400 000 000 would be at 6.7e18 ns, which still fits in 64 bits, but the song must end
    // below half that range, 4.6e18, so only the note at 3.4e18 ns remains.
    ASSERT_EQ(song->events.size(), 1u) << "the notes past the clock's reach are left out";
    EXPECT_EQ(song->events[0].tick, 200'000'000u);
    EXPECT_GT(song->endTick, 200'000'000u);
    EXPECT_LT(song->endTick, 400'000'000u);
    EXPECT_LT(song->timing.nanosAt(song->endTick), INT64_MAX / 2);
    ASSERT_TRUE(song->fault);
    EXPECT_NE(song->fault->find("Playback ended there"), std::string::npos) << *song->fault;
}

TEST(SongTiming, TimesStopAtTheClocksReachAndNeverGoBack) {
    for (const std::uint16_t division : {std::uint16_t{1}, std::uint16_t{0xE801}}) {
        auto timing = SongTiming::fromDivision(division, {{0, 0xFFFFFF}});
        ASSERT_TRUE(timing);
        const std::uint64_t last = timing->lastTick();
        EXPECT_LE(timing->nanosAt(last), kLatestTime) << division;
        EXPECT_EQ(timing->tickAt(timing->nanosAt(last)), last) << division;
        std::int64_t previous = 0;
        for (const std::uint64_t tick :
             {last, last + 1, last * 4, std::uint64_t{1} << 40, std::uint64_t{UINT64_MAX}}) {
            // The previous time carries over from tick to tick, so a product that wrapped around
            // in 64 bits would show as time going back.
            EXPECT_GE(timing->nanosAt(tick), previous) << division << " " << tick;
            EXPECT_LE(timing->nanosAt(tick), kLatestTime) << division << " " << tick;
            previous = timing->nanosAt(tick);
        }
        EXPECT_EQ(timing->tickAt(INT64_MAX), last) << division;
    }
}

} // namespace
} // namespace midilib
