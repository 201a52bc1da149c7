// Files as the writer puts them out, byte for byte, and read back by the readers.
#include "midifile/chunks.h"
#include "midifile/file_writer.h"
#include "midifile/sysex_messages.h"
#include "midifile/track_events.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// The values sit mostly on either side of the points where another byte is needed. Each byte
// carries seven bits, highest group first, with the top bit set on all but the last: 0x80 splits
// into 1 and 0 and becomes 0x81, 0x00. 0x0FFFFFFF fills four bytes completely.
TEST(FileWriter, VariableLengthNumbersAreTheStandardsExamples) {
    const std::vector<std::pair<std::uint32_t, Bytes>> cases = {
        {0x00, {0x00}},
        {0x40, {0x40}},
        {0x7F, {0x7F}},
        {0x80, {0x81, 0x00}},
        {0x2000, {0xC0, 0x00}},
        {0x3FFF, {0xFF, 0x7F}},
        {0x4000, {0x81, 0x80, 0x00}},
        {0x1FFFFF, {0xFF, 0xFF, 0x7F}},
        {0x200000, {0x81, 0x80, 0x80, 0x00}},
        {0x0FFFFFFF, {0xFF, 0xFF, 0xFF, 0x7F}},
    };
    for (const auto& [value, bytes] : cases) {
        Bytes out;
        midifile::putVariableLength(out, value);
        EXPECT_EQ(out, bytes) << value;
    }
}

// The whole message, F0 and F7 included, eleven bytes long. In a file F0 serves as the event's
// status, so the length written there is 10.
const Bytes kGsReset = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};

// The second argument of each event is the time since the one before it: 0, 0, 200 and 25 put the
// end at tick 225.
Bytes writtenSong() {
    Bytes events;
    midifile::putTempo(events, 0, 500000);
    midifile::putSysEx(events, 0, kGsReset);
    midifile::putSysEx(events, 200, kGsReset);
    midifile::putEndOfTrack(events, 25);
    Bytes file;
    midifile::putFileHeader(file, {0, 1, 500});
    midifile::putTrackChunk(file, events);
    return file;
}

TEST(FileWriter, ASongIsItsKnownBytes) {
    // The track length 38 is 7 bytes of tempo, 13 and 14 for the two messages and 4 for the end.
    // The second message is longer by one because its delta takes two bytes.
    Bytes expected = {
        'M',  'T',  'h', 'd', 0, 0, 0,  6,    0,    0,    0,    1,    0x01, 0xF4, 'M',
        'T',  'r',  'k', 0,   0, 0, 38, 0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, // tempo
        0x00, 0xF0, 0x0A};
    expected.insert(expected.end(), kGsReset.begin() + 1, kGsReset.end());
    // A delta of 200 is 1 times 128 plus 72, hence 0x81, 0x48.
    expected.insert(expected.end(), {0x81, 0x48, 0xF0, 0x0A});
    expected.insert(expected.end(), kGsReset.begin() + 1, kGsReset.end());
    expected.insert(expected.end(), {25, 0xFF, 0x2F, 0x00});
    EXPECT_EQ(writtenSong(), expected);
}

TEST(FileWriter, AWrittenSongReadsBackAsWritten) {
    const Bytes file = writtenSong();
    std::istringstream in(std::string(file.begin(), file.end()));
    const auto header = midifile::readFileHeader(in);
    ASSERT_TRUE(header);
    EXPECT_EQ(header->format, 0);
    EXPECT_EQ(header->trackCount, 1);
    EXPECT_EQ(header->division, 500);
    const midifile::TrackChunk chunk = midifile::nextTrackChunk(in);
    ASSERT_EQ(chunk.fault, midifile::ChunkFault::None);
    const auto block = midifile::readChunkData(in, chunk.length);
    ASSERT_TRUE(block);
    const midifile::ParsedTrack track = midifile::parseTrack(*block);
    ASSERT_EQ(track.fault, midifile::TrackFault::None);
    // The tempo and two messages; the end of the track is not among the events and shows only in
    // endTick.
    ASSERT_EQ(track.events.size(), 3u);
    EXPECT_EQ(track.events[0].kind, midifile::TrackEventKind::Tempo);
    EXPECT_EQ(track.events[0].value, 500000u);
    EXPECT_EQ(track.endTick, 225u);
    // Needs the very block that was parsed, together with the result of parsing it.
    const midifile::TrackSysEx sysEx = midifile::sysExMessages(*block, track);
    ASSERT_EQ(sysEx.fault, midifile::SysExFault::None);
    ASSERT_EQ(sysEx.messages.size(), 2u);
    EXPECT_EQ(sysEx.messages[0].tick, 0u);
    EXPECT_EQ(sysEx.messages[1].tick, 200u);
    for (const midifile::SysExMessage& message : sysEx.messages) {
        EXPECT_EQ(message.bytes, kGsReset);
    }
}

} // namespace
