/*
 * Feeds short hand-written track blocks to parseTrack and checks the ParsedTrack that comes back.
 * A table of malformed blocks pins down which fault ends the reading and how many events survive
 * it; the separate tests follow ticks, running status, tempo, port and SysEx through longer
 * blocks. A fault is returned next to the events read before it, so a test has to look at both.
 * The tests share no state, since each parses its own block.
 */
#include "midifile/track_events.h"

#include <cctype>
#include <gtest/gtest.h>
#include <vector>

namespace midifile {
namespace {

using Block = std::vector<std::uint8_t>;

struct FaultCase {
    const char* what;
    Block block;
    TrackFault fault;
    // Events completed before the bad one must be kept: in "sysex length past the block" the note
    // is whole, then F0 announces 5 bytes with 1 left, so the count is 1.
    std::size_t eventsBefore;
};

class TrackFaults : public ::testing::TestWithParam<FaultCase> {};

TEST_P(TrackFaults, EndTheTrackAtTheBadEvent) {
    const FaultCase& c = GetParam();
    const ParsedTrack track = parseTrack(c.block);
    EXPECT_EQ(track.fault, c.fault) << c.what;
    EXPECT_EQ(track.events.size(), c.eventsBefore) << c.what;
}

// A set top bit says that another byte of the number follows. So a lone 0x81 at the end is a
// cut-off delta time, while four such bytes in a row already make the number too long, whatever
// the fifth holds.
INSTANTIATE_TEST_SUITE_P(
    Malformed, TrackFaults,
    ::testing::Values(
        FaultCase{"meta length past the block",
                  {0x00, 0xFF, 0x01, 0x10, 'a'},
                  TrackFault::LengthPastBlock,
                  0},
        FaultCase{"sysex length past the block",
                  {0x00, 0x90, 60, 100, 0x00, 0xF0, 0x05, 0x41},
                  TrackFault::LengthPastBlock,
                  1},
        FaultCase{"data byte first", {0x00, 0x3C, 0x40}, TrackFault::DataWithoutStatus, 0},
        FaultCase{"note cut short", {0x00, 0x90, 0x3C}, TrackFault::TruncatedEvent, 0},
        FaultCase{"delta time cut short", {0x00, 0xC0, 0x05, 0x81}, TrackFault::TruncatedEvent, 1},
        FaultCase{"delta without event", {0x00, 0xC0, 0x05, 0x10}, TrackFault::TruncatedEvent, 1},
        FaultCase{"five-byte delta",
                  {0x81, 0x81, 0x81, 0x81, 0x01, 0xC0, 0x05},
                  TrackFault::LongNumber,
                  0},
        FaultCase{"five-byte meta length",
                  {0x00, 0xFF, 0x01, 0x81, 0x81, 0x81, 0x81, 0x00},
                  TrackFault::LongNumber,
                  0},
        FaultCase{"short tempo", {0x00, 0xFF, 0x51, 0x02, 0x07, 0xA1}, TrackFault::ShortTempo, 0},
        FaultCase{"tempo 0", {0x00, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}, TrackFault::ZeroTempo, 0},
        FaultCase{"meta type missing", {0x00, 0xFF}, TrackFault::TruncatedEvent, 0},
        FaultCase{"status in data", {0x00, 0x90, 0x3C, 0x90}, TrackFault::StatusInData, 0},
        FaultCase{"realtime status", {0x00, 0xF8}, TrackFault::UnknownStatus, 0}),
    [](const ::testing::TestParamInfo<FaultCase>& info) {
        std::string name = info.param.what;
        for (char& c : name) {
            // GoogleTest accepts only letters, digits and underscores here, and names must stay
            // unique after the replacement: "five-byte delta" becomes "five_byte_delta".
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

TEST(TrackParser, ReadsEventsWithTicksAndRunningStatus) {
    const Block block = {0x00, 0x90, 60,   100,  0x60, 62,   100,  0x81, 0x00, 60,
                         0,    0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 1,    1};
    const ParsedTrack track = parseTrack(block);
    ASSERT_EQ(track.fault, TrackFault::None);
    ASSERT_EQ(track.events.size(), 3u);
    EXPECT_EQ(track.events[1].tick, 0x60u);
    EXPECT_EQ(track.events[1].bytes[1], 62);
    // The delta 0x81 0x00 is 1 * 128 + 0 = 128 ticks, added to the 0x60 reached by the event
    // before.
    EXPECT_EQ(track.events[2].tick, 0x60u + 128);
    EXPECT_EQ(track.events[2].bytes[0], 0x90);
    EXPECT_EQ(track.endTick, 0x60u + 128) << "the end-of-track event stops the reading";
}

TEST(TrackParser, RunningStatusCarriesOverMetaEvents) {
    const Block block = {0x00, 0xB0, 7, 100, 0x00, 0xFF, 0x01, 0x01, 'x', 0x00, 10, 64};
    const ParsedTrack track = parseTrack(block);
    ASSERT_EQ(track.fault, TrackFault::None);
    // The text event between the two controller changes leaves no entry of its own.
    ASSERT_EQ(track.events.size(), 2u);
    EXPECT_EQ(track.events[1].bytes[0], 0xB0);
    EXPECT_EQ(track.events[1].bytes[1], 10);
}

TEST(TrackParser, SysExCancelsRunningStatus) {
    const Block block = {0x00, 0xB0, 7, 100, 0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 10, 64};
    const ParsedTrack track = parseTrack(block);
    EXPECT_EQ(track.fault, TrackFault::DataWithoutStatus);
    EXPECT_EQ(track.events.size(), 2u);
    // Offset 9 is the delta time of the failing event, not its data byte at 10.
    EXPECT_EQ(track.faultOffset, 9u);
}

TEST(TrackParser, KeepsTempoPortAndBothSysExForms) {
    const Block block = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x00, 0xFF, 0x21, 0x01, 0x02,
                         0x00, 0xF0, 0x03, 0x41, 0x10, 0xF7, 0x00, 0xF7, 0x02, 0xF3, 0x01};
    const ParsedTrack track = parseTrack(block);
    // The block has no end-of-track event; running out of bytes between events is no fault.
    ASSERT_EQ(track.fault, TrackFault::None);
    ASSERT_EQ(track.events.size(), 4u);
    EXPECT_EQ(track.events[0].kind, TrackEventKind::Tempo);
    // The three bytes 07 A1 20 read as one big-endian number: 0x07A120 = 500000.
    EXPECT_EQ(track.events[0].value, 500000u);
    EXPECT_EQ(track.events[1].kind, TrackEventKind::Port);
    EXPECT_EQ(track.events[1].value, 2u);
    EXPECT_EQ(track.events[2].kind, TrackEventKind::SysEx);
    // The offset counts from the start of the block to the first byte after the length, and the
    // length of 3 includes the closing F7.
    EXPECT_EQ(track.events[2].offset, 15u);
    EXPECT_EQ(track.events[2].length, 3u);
    EXPECT_EQ(track.events[3].kind, TrackEventKind::SysExEscape);
    EXPECT_EQ(track.events[3].length, 2u);
}

} // namespace
} // namespace midifile
