// Import of GS set-ups from MIDIEX and MIDI files, and the MIDI file that Export writes.
#include "../../support/gs_bytes.h"
#include "../../support/gs_reset.h"
#include "../player/song_files.h"
#include "files/midi_export.h"
#include "files/patch_file.h"
#include "files/setup_import.h"
#include "gs/gs_message.h"
#include "gs/patch_engine.h"

#include <gtest/gtest.h>
#include <random>

namespace {

using Bytes = std::vector<std::uint8_t>;
using player::test::put32;
using player::test::putDelta;
using test_support::dataSet;
using test_support::joined;
using test_support::kGmOn;

// Feeds the importer hand-built MIDIEX and MIDI files and checks the message it returns, its
// counts of applied and skipped messages, and the patch it leaves. The fixture holds one patch,
// put back to its defaults before each test, which the tests read and write by parameter and block
// or compare whole as a byte stream. For the other direction, exported bytes are compared with a
// file assembled here, and random patches are written out and imported again.
const Bytes kReset = test_support::gsReset();
// Sets parameter 2 to 100 (0x64). The checksum brings address and data to a multiple of 128: 40 +
// 00 + 04 + 64 is 0xA8, or 168, and 168 + 88 (0x58) is 256. With one data byte the checksum stands
// at index 9, which the tests use to spoil it.
const Bytes kVolume100 = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7};

// A track event: delta, then the bytes as they stand in the file.
struct Event {
    std::uint32_t delta;
    Bytes bytes;
};

// An F0 event of the whole message, its length counting everything after F0.
Event sysexEvent(std::uint32_t delta, const Bytes& message) {
    // The 11 bytes of kVolume100 become F0 0A 41 and so on up to F7.
    Bytes bytes{0xF0};
    putDelta(bytes, static_cast<std::uint32_t>(message.size() - 1));
    bytes.insert(bytes.end(), message.begin() + 1, message.end());
    return {delta, bytes};
}

Bytes track(const std::vector<Event>& events, bool endOfTrack = true) {
    Bytes body;
    for (const Event& event : events) {
        putDelta(body, event.delta);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    if (endOfTrack) {
        body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    }
    // The chunk is put together last because its length, which stands before the events, is known
    // only when the body is complete.
    Bytes chunk{'M', 'T', 'r', 'k'};
    put32(chunk, static_cast<std::uint32_t>(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

// Takes finished MTrk chunks. A negative declared value writes the true number of tracks; any
// other value goes into the header as it is, which lets a test promise more tracks than the file
// holds. The division 0x01E0 is 480 ticks a beat.
Bytes smf(std::uint16_t format, const std::vector<Bytes>& tracks, int declared = -1) {
    const auto count = static_cast<std::uint16_t>(declared < 0 ? tracks.size() : declared);
    Bytes out{'M', 'T', 'h', 'd', 0, 0, 0, 6};
    out.insert(out.end(), {static_cast<std::uint8_t>(format >> 8),
                           static_cast<std::uint8_t>(format), static_cast<std::uint8_t>(count >> 8),
                           static_cast<std::uint8_t>(count), 0x01, 0xE0});
    for (const Bytes& t : tracks) {
        out.insert(out.end(), t.begin(), t.end());
    }
    return out;
}

class SetUpImportTest : public ::testing::Test {
protected:
    void SetUp() override {
        gs::initPatchDefaults(store);
        gs::PatchOpIo io;
        gs::patchOp(store, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    }
    // Returns a reference into the store, so a test can set a value through it as well as read it.
    std::uint8_t& current(int number, int block = 0) {
        return gs::lookupParam(store, number, block).current[0];
    }
    // The whole patch as bytes, so that two states can be compared without naming their
    // parameters.
    Bytes stream() {
        gs::MemoryWriter writer;
        gs::PatchOpIo io;
        io.writer = &writer;
        gs::patchOp(store, gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
        return writer.bytes();
    }
    // Every byte of the stream at random, the GS reset's byte left at 0.
    void randomPatch(unsigned seed) {
        std::mt19937 random(seed);
        Bytes values(gs::kPatchStreamSize);
        for (std::uint8_t& value : values) {
            // MIDI data bytes have seven bits, so no value may reach 0x80.
            value = static_cast<std::uint8_t>(random() & 0x7F);
        }
        values[0] = 0;
        gs::MemoryReader reader(values);
        gs::PatchOpIo io;
        io.reader = &reader;
        gs::patchOp(store, gs::PatchOp::ReadCurrent, gs::kAllParams, 0, io);
    }
    gs::PatchStore store;
};

TEST_F(SetUpImportTest, HostileFilesAreRefusedWithTheirMessageAndThePatchUnchanged) {
    struct Case {
        const char* name;
        Bytes file;
        int message;
    };
    Bytes badSum = kVolume100;
    badSum[9] = 0x00;
    // Without its F7 the message is 10 bytes and its event gives the length 9, so the track is
    // well formed around a message that never ends.
    Bytes runawayTrack =
        smf(0, {track({sysexEvent(0, Bytes(kVolume100.begin(), kVolume100.end() - 1))})});
    Bytes lengthPastEnd = smf(0, {track({sysexEvent(0, kVolume100)})});
    lengthPastEnd[21] = 0x7F; // the SysEx length byte
    const Bytes twoTracks = smf(1, {track({sysexEvent(0, kVolume100)})}, 2);
    Bytes cutChunk = smf(0, {track({sysexEvent(0, kVolume100)})});
    // Takes off the four bytes of the end-of-track event and the F7 before them. The chunk still
    // declares 17 bytes, but only 12 are left.
    cutChunk.resize(cutChunk.size() - 5);
    // Several of these files open with a complete reset and break only later, so an importer that
    // applied messages while still reading would change the patch before refusing. Wrong checksums
    // and other makers' messages are no damage: such a file is read to its end and reports that
    // nothing was imported.
    const std::vector<Case> cases = {
        {"empty", {}, files::kMessageNotSetUpFile},
        {"text", {'h', 'e', 'l', 'l', 'o'}, files::kMessageNotSetUpFile},
        {"stray byte after a message", joined({kReset, {0x00}}), files::kMessageNotSetUpFile},
        {"truncated: status inside",
         joined({Bytes(kVolume100.begin(), kVolume100.end() - 2), {0x90, 0x3C, 0x40}}),
         files::kMessageSysExCutShort},
        {"truncated: next message inside",
         joined({Bytes(kVolume100.begin(), kVolume100.end() - 1), kReset}),
         files::kMessageSysExCutShort},
        {"runaway: no F7", joined({kReset, Bytes(kVolume100.begin(), kVolume100.end() - 1)}),
         files::kMessageSysExWithoutEnd},
        {"runaway: no F7, a megabyte", joined({{0xF0, 0x41}, Bytes(1 << 20, 0x11)}),
         files::kMessageSysExWithoutEnd},
        {"huge", Bytes(files::kMaxSetUpFileSize + 1, 0xF7), files::kMessageSetUpTooLarge},
        {"wrong checksums only", joined({badSum, badSum}), files::kMessageNothingImported},
        {"other makers only", joined({kGmOn, kGmOn}), files::kMessageNothingImported},
        {"MIDI: runaway SysEx in a track", runawayTrack, files::kMessageSysExWithoutEnd},
        {"MIDI: SysEx longer than its track", lengthPastEnd, files::kMessageDamagedMidiFile},
        {"MIDI: fewer tracks than declared", twoTracks, files::kMessageDamagedMidiFile},
        {"MIDI: chunk cut short", cutChunk, files::kMessageDamagedMidiFile},
        {"MIDI: header cut short",
         {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1},
         files::kMessageDamagedMidiFile},
        {"MIDI: no data sets", smf(0, {track({{0, {0x90, 0x3C, 0x40}}})}),
         files::kMessageNothingImported},
    };
    // A value away from the default of 0x64, so that a reset applied by a refused file would show
    // in the stream.
    current(74, 3) = 0x11;
    const Bytes before = stream();
    for (const Case& c : cases) {
        const files::ImportResult result = files::importSetUp(store, c.file);
        EXPECT_EQ(result.message, c.message) << c.name;
        // All cases share one store and are compared with the same first stream, so a change made
        // by one case would also fail those after it.
        EXPECT_EQ(stream(), before) << c.name;
    }
}

TEST_F(SetUpImportTest, AMidiexFileAppliesItsDataSetsAndCountsWhatItSkipped) {
    current(74, 3) = 0x11; // undone by the reset at the start of the file
    Bytes badSum = dataSet({0x40, 0x11, 0x19}, {0x01});
    // Flips one bit of the checksum. The byte stays below 0x80, so the message keeps its shape and
    // only its sum is wrong.
    badSum[9] ^= 0x40;
    const Bytes file = joined({
        kReset, kVolume100,
        dataSet({0x40, 0x01, 0x10}, {4, 4, 4, 4, 0, 0, 0, 0, 0, 0, 2, 2, 2, 2, 0, 0}),
        dataSet({0x40, 0x11, 0x19}, {0x20}, 0x11),          // another device
        kGmOn, badSum, dataSet({0x40, 0x04, 0x00}, {0x01}), // outside the patch
        dataSet({0x40, 0x2A, 0x30}, {0x10, 0x7F}),          // Part 11: PAf pitch and cutoff control
    });
    const files::ImportResult result = files::importSetUp(store, file);
    EXPECT_EQ(result.message, 0);
    // The reset, the volume, the sixteen voice reserves and the Part 11 pair. Messages are
    // counted, not parameters, so the pair counts once.
    EXPECT_EQ(result.applied, 4);
    // The other device's level, GM On, the wrong checksum and the address outside the patch.
    EXPECT_EQ(result.skipped, 4);
    EXPECT_EQ(current(74, 3), 0x64);
    EXPECT_EQ(current(2), 100);
    // Index 10 is the eleventh of the sixteen bytes sent, the first of the 2s.
    EXPECT_EQ(gs::lookupParam(store, gs::kParamVoiceReserve, 0).current[10], 2);
    EXPECT_EQ(current(74, 1), 0x64) << "the other device's level is not taken";
    // One data set of two bytes fills two neighbouring parameters, 145 and 146. The low digit of
    // the address byte 2A selects block 10, as that of 11 selects block 1.
    EXPECT_EQ(current(145, 10), 0x10);
    EXPECT_EQ(current(146, 10), 0x7F);
}

TEST_F(SetUpImportTest, MidiFilesOfEveryFormatApplyTheirSysExInTheOrderItIsSent) {
    const Bytes level = dataSet({0x40, 0x11, 0x19}, {0x10});
    const Bytes laterLevel = dataSet({0x40, 0x11, 0x19}, {0x20});
    // Format 1: the reset at tick 0 in the second track, levels at ticks 10 and 20 in
    // alternate tracks, with notes, meta events and running status around them.
    const Bytes format1 =
        smf(1, {track({{0, {0xFF, 0x03, 0x01, 'A'}},
                       sysexEvent(20, laterLevel),
                       {5, {0x90, 0x3C, 0x40}},
                       {5, {0x3E, 0x40}}}),
                track({sysexEvent(0, kReset), sysexEvent(10, level), {0, {0xC0, 0x05}}})});
    // Format 2: track after track, whatever the ticks.
    const Bytes format2 =
        smf(2, {track({sysexEvent(50, level)}), track({sysexEvent(0, laterLevel)})});
    // A message in an F0 packet and two F7 continuation packets, and an F7 escape of a
    // real-time byte between messages, which is no message.
    const Bytes packets = smf(0, {track({{0, {0xF0, 0x04, 0x41, 0x10, 0x42, 0x12}},
                                         {3, {0xF7, 0x03, 0x40, 0x11, 0x19}},
                                         {3, {0xF7, 0x03, 0x30, 0x66, 0xF7}},
                                         {0, {0xF7, 0x01, 0xFA}}})});
    // An unknown chunk between the tracks is skipped.
    Bytes alien = smf(0, {track({sysexEvent(0, laterLevel)})});
    // Offset 14 is just past the header: 8 bytes of tag and length and 6 of data. The inserted
    // chunk declares two bytes and holds two.
    alien.insert(alien.begin() + 14, {'X', 'Y', 'Z', 'W', 0, 0, 0, 2, 0x12, 0x34});
    struct Case {
        const char* name;
        Bytes file;
        std::uint8_t level;
        int applied;
    };
    // Each expected level tells the right order from the wrong one. Read track after track, format
    // 1 would end at 0x10, because its second track holds the reset and the earlier level. Sorted
    // by ticks, format 2 would also end at 0x10, from tick 50 of its first track.
    const std::vector<Case> cases = {
        {"format 1 by time", format1, 0x20, 3},
        {"format 2 track by track", format2, 0x20, 2},
        {"continued packets", packets, 0x30, 1},
        {"unknown chunk", alien, 0x20, 1},
    };
    for (const Case& c : cases) {
        // Puts the defaults back between cases; otherwise a 0x20 left by one file could make the
        // next one pass.
        SetUp();
        const files::ImportResult result = files::importSetUp(store, c.file);
        EXPECT_EQ(result.message, 0) << c.name;
        EXPECT_EQ(result.applied, c.applied) << c.name;
        // The escaped real-time byte in the packets case must not be counted as a skipped message.
        EXPECT_EQ(result.skipped, 0) << c.name;
        EXPECT_EQ(current(74, 1), c.level) << c.name;
    }
}

// Each profile's pauses as ticks of a millisecond; a pause above 127 ticks takes two bytes.
TEST_F(SetUpImportTest, ExportIsAFormat0SongOfTheResetAndTheChangedEntriesPaced) {
    // Two entries differ from the defaults, so exactly two data sets must follow the reset.
    current(2) = 100;
    current(74, 1) = 0x50;
    std::vector<gs::ModuleTiming> timings;
    for (const gs::TimingProfile& profile : gs::kTimingProfiles) {
        timings.push_back(profile.timing);
    }
    // Adds a pause of 300, which needs the two-byte form whatever the profiles hold: 300 >> 7 is 2
    // and 300 & 0x7F is 0x2C, giving 82 2C.
    timings.push_back({7, 300});
    for (const gs::ModuleTiming& timing : timings) {
        const Bytes file =
            files::midiFileBytes(store, {static_cast<std::uint32_t>(timing.resetPauseMs),
                                         static_cast<std::uint32_t>(timing.pauseMs)});
        const Bytes header = {'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1, 0x01, 0xF4};
        // Stops the test before the first 14 bytes are copied out of a file that may be shorter.
        ASSERT_GE(file.size(), header.size() + 8);
        EXPECT_EQ(Bytes(file.begin(), file.begin() + 14), header) << "format 0, 500 ticks a beat";
        Bytes events = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}; // 500000 us a beat: 1 ms a tick
        // Writes at most two bytes, so it holds for pauses up to 16383 ticks.
        auto putDelta = [&events](int ticks) {
            if (ticks > 127) {
                events.push_back(static_cast<std::uint8_t>(0x80 | (ticks >> 7)));
            }
            events.push_back(static_cast<std::uint8_t>(ticks & 0x7F));
        };
        const Bytes levelMessage = dataSet({0x40, 0x11, 0x19}, {0x50});
        // Each delta is the pause owed to the message before it: the reset is followed by its own
        // longer or shorter pause, and a data set by the ordinary one.
        for (const auto& [delta, message] : std::vector<std::pair<int, Bytes>>{
                 {0, kReset}, {timing.resetPauseMs, kVolume100}, {timing.pauseMs, levelMessage}}) {
            putDelta(delta);
            events.push_back(0xF0);
            events.push_back(static_cast<std::uint8_t>(message.size() - 1));
            events.insert(events.end(), message.begin() + 1, message.end());
        }
        // The last data set gets its pause too, before the track may end.
        putDelta(timing.pauseMs);
        events.insert(events.end(), {0xFF, 0x2F, 0x00});
        Bytes expected = header;
        expected.insert(expected.end(), {'M', 'T', 'r', 'k'});
        put32(expected, static_cast<std::uint32_t>(events.size()));
        expected.insert(expected.end(), events.begin(), events.end());
        EXPECT_EQ(file, expected) << timing.pauseMs << " and " << timing.resetPauseMs;
    }
}

TEST_F(SetUpImportTest, RandomPatchesComeBackFromTheirMidiexCopyAndTheirExport) {
    // Fixed seeds make a failure repeatable, and seed + 1000 never meets one of the 20 seeds being
    // tested.
    for (unsigned seed = 1; seed <= 20; ++seed) {
        randomPatch(seed);
        const Bytes patch = stream();
        // Both files are written before the loop below, which overwrites the store they are made
        // from.
        const Bytes midiex = files::midiexBytes(store);
        const Bytes song = files::midiFileBytes(store);
        for (const Bytes* file : {&midiex, &song}) {
            // Imported over another random patch: the reset in front clears it.
            randomPatch(seed + 1000);
            const files::ImportResult result = files::importSetUp(store, *file);
            EXPECT_EQ(result.message, 0) << seed;
            // Every message the two writers produce must be one the importer takes.
            EXPECT_EQ(result.skipped, 0) << seed;
            EXPECT_EQ(stream(), patch) << seed << (file == &song ? " MIDI file" : " MIDIEX");
        }
    }
}

} // namespace
