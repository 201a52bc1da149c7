/*
 * Checks the fanfare stored in the library as a Standard MIDI File, byte by byte and without any
 * MIDI library. The fixture finds the resource and keeps its address and size, and the first test
 * checks the 22 bytes of file and track headers. The other tests hand what follows those bytes to
 * readTrack, which turns it into a list of events with absolute ticks, and then check the order of
 * the events and the pairing of notes. They rely on the track filling the rest of the resource,
 * which the first test proves.
 */
#include "loaded_library.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <vector>

namespace {

// The tick is absolute, counted from the start of the track. Length bytes are not kept in the
// message, so an end of track is just FF 2F.
struct TrackEvent {
    long tick;
    std::vector<std::uint8_t> message; // status byte first; SysEx and meta events whole
};

// Takes at most 4 bytes, as earlier ones would be shifted out of the result. The bytes 0, 96 give
// 96.
std::uint32_t bigEndian(const std::uint8_t* p, int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i)
        value = value << 8 | p[i];
    return value;
}

// Walks a track as a player does: variable-length deltas, running status, SysEx with its
// length, meta events. Fails the test on any malformed event.
std::vector<TrackEvent> readTrack(const std::uint8_t* data, std::size_t size) {
    std::vector<TrackEvent> events;
    std::size_t at = 0;
    long tick = 0;
    std::uint8_t runningStatus = 0;
    // Seven bits come from each byte, the highest first, and a clear top bit marks the last one:
    // 81 47 gives 1 * 128 + 71 = 199. After four bytes without an end, or at the end of the data,
    // it reports a failure and moves to the end so that the outer loop stops.
    auto variable = [&] {
        std::uint32_t value = 0;
        for (int i = 0; i < 4 && at < size; ++i) {
            const std::uint8_t byte = data[at++];
            value = value << 7 | (byte & 0x7F);
            if ((byte & 0x80) == 0)
                return value;
        }
        ADD_FAILURE() << "bad variable-length number at " << at;
        at = size;
        return value;
    };
    while (at < size) {
        tick += variable();
        if (at >= size)
            break;
        std::uint8_t status = data[at];
        std::vector<std::uint8_t> message;
        // These two carry their own length. A meta event has a type byte before it, which is kept
        // as the second byte of the message.
        if (status == 0xF0 || status == 0xFF) {
            ++at;
            message.push_back(status);
            if (status == 0xFF)
                message.push_back(data[at++]);
            const std::uint32_t length = variable();
            EXPECT_LE(at + length, size);
            message.insert(message.end(), data + at, data + at + length);
            at += length;
            // SysEx and meta events cancel running status, so a data byte straight after one is
            // reported as having no status.
            runningStatus = 0;
        } else {
            // A byte with the top bit clear is already data: it is left in place for the loop
            // below, and the last channel status is used again.
            if (status & 0x80)
                ++at;
            else
                status = runningStatus;
            EXPECT_NE(status, 0) << "data byte without status at " << at;
            runningStatus = status;
            message.push_back(status);
            // Program change (Cx) and channel pressure (Dx) carry one data byte, the other channel
            // messages two.
            const int dataBytes = (status & 0xF0) == 0xC0 || (status & 0xF0) == 0xD0 ? 1 : 2;
            for (int i = 0; i < dataBytes && at < size; ++i)
                message.push_back(data[at++]);
        }
        events.push_back({tick, message});
    }
    return events;
}

// The bytes pointer leads into the loaded library's own memory, so the library is a member and
// stays loaded for the whole test.
class KzqmidiFanfare : public testing::Test {
protected:
    void SetUp() override {
        const ResourceEntry* entry = library.find(ResourceKind::RawData, "AboutMFF");
        ASSERT_NE(entry, nullptr);
        EXPECT_EQ(entry->id, 1);
        bytes = static_cast<const std::uint8_t*>(entry->data);
        size = entry->size;
    }

    LoadedLibrary library;
    const std::uint8_t* bytes = nullptr;
    std::size_t size = 0;
};

TEST_F(KzqmidiFanfare, HeaderThenOneTrackChunkFillingTheRest) {
    // 14 bytes of file header and 8 of track header; the reads below would run past the end of a
    // shorter resource.
    ASSERT_GE(size, 22u);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes), 4), "MThd");
    EXPECT_EQ(bigEndian(bytes + 4, 4), 6u);
    EXPECT_EQ(bigEndian(bytes + 8, 2), 0u) << "format";
    EXPECT_EQ(bigEndian(bytes + 10, 2), 1u) << "tracks";
    EXPECT_EQ(bigEndian(bytes + 12, 2), 96u) << "ticks per quarter note";
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes + 14), 4), "MTrk");
    // An exact match also rules out further chunks or stray bytes after the track.
    EXPECT_EQ(bigEndian(bytes + 18, 4), size - 22);
    EXPECT_LE(size - 22, 65535u);
    EXPECT_GT(size, 800u);
    EXPECT_LT(size, 1100u);
}

TEST_F(KzqmidiFanfare, MetaEventsAndGsResetBeforeTheMusic) {
    const auto events = readTrack(bytes + 22, size - 22);
    ASSERT_GE(events.size(), 3u);
    EXPECT_EQ(events.front().message[0], 0xFF) << "a meta event comes first";
    const std::vector<std::uint8_t> gsReset{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40,
                                            0x00, 0x7F, 0x00, 0x41, 0xF7};
    // The size of the list stands for "not found yet", so that only the first event of each sort
    // is noted.
    std::size_t firstSysEx = events.size();
    std::size_t firstChannelEvent = events.size();
    for (std::size_t i = 0; i < events.size(); ++i) {
        const std::uint8_t status = events[i].message[0];
        if (status == 0xF0 && firstSysEx == events.size())
            firstSysEx = i;
        // Statuses below F0 are the channel messages: notes, controllers, programs and the like.
        if (status < 0xF0 && firstChannelEvent == events.size())
            firstChannelEvent = i;
    }
    ASSERT_LT(firstSysEx, events.size());
    EXPECT_EQ(events[firstSysEx].message, gsReset);
    EXPECT_LT(firstSysEx, firstChannelEvent);
    for (std::size_t i = 0; i < firstSysEx; ++i)
        EXPECT_EQ(events[i].message[0], 0xFF) << "only meta events before the reset";
    // The module gets time to reset before the first set-up message.
    EXPECT_GT(events[firstChannelEvent].tick, events[firstSysEx].tick);
}

TEST_F(KzqmidiFanfare, SetsUpChannelsPlaysEveryNoteToItsEndAndEndsTheTrack) {
    const auto events = readTrack(bytes + 22, size - 22);
    ASSERT_FALSE(events.empty());
    EXPECT_EQ(events.back().message, (std::vector<std::uint8_t>{0xFF, 0x2F}));
    std::set<int> programmed;
    // Counts the open notes by channel and key, so a key struck twice before its first end needs
    // two ends.
    std::map<std::pair<int, int>, int> sounding;
    int notes = 0;
    for (const TrackEvent& event : events) {
        const auto& m = event.message;
        const int kind = m[0] & 0xF0;
        const int channel = m[0] & 0x0F;
        if (kind == 0xC0)
            programmed.insert(channel);
        // A note-on with velocity 0 is a note end in MIDI and falls through to the next branch.
        if (kind == 0x90 && m[2] != 0) {
            ++notes;
            ++sounding[{channel, int{m[1]}}];
        } else if (kind == 0x80 || kind == 0x90) {
            const std::pair key{channel, int{m[1]}};
            // An unknown key starts at 0 in the map, so an end without a start fails here. The
            // count then drops to -1 and is reported again by the check for hanging notes.
            EXPECT_GT(sounding[key]--, 0) << "note end without start";
        }
    }
    EXPECT_GE(programmed.size(), 3u);
    EXPECT_GT(notes, 40);
    for (const auto& [note, count] : sounding)
        EXPECT_EQ(count, 0) << "channel " << note.first << " key " << note.second << " hangs";
    // The last event is left out, being the one place where an end of track belongs.
    for (std::size_t i = 0; i + 1 < events.size(); ++i)
        EXPECT_NE(events[i].message, (std::vector<std::uint8_t>{0xFF, 0x2F})) << "early end";
}

} // namespace
