// Playback and Import read every Standard MIDI File alike: the same files are taken or
// refused, and the GS data sets that playback sends leave a module as Import leaves the
// patch. Playback is the player's loader with MIDILib's song builder; Import is File Import.
#include "../../support/gs_bytes.h"
#include "../../support/gs_reset.h"
#include "../player/song_files.h"
#include "core/song.h"
#include "files/setup_import.h"
#include "gs/data_set_receiver.h"
#include "gs/patch_engine.h"
#include "player/midi_file_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;
using player::test::put32;
using player::test::putDelta;
using test_support::dataSet;

// Builds small MIDI files byte by byte and runs each down two paths that start from the same reset
// patch. played() loads the song, builds its event list, gathers the System Exclusive bytes into
// one stream and feeds the messages to a module; imported() hands the file straight to the
// importer. Both end in an Outcome holding a verdict and the patch as a byte stream, so the test
// can compare the paths with each other as well as with the expected verdict.
const Bytes kReset = test_support::gsReset();
const Bytes kLevel = dataSet({0x40, 0x11, 0x19}, {0x10});
const Bytes kLaterLevel = dataSet({0x40, 0x11, 0x19}, {0x20});

struct Event {
    std::uint32_t delta;
    Bytes bytes; // as they stand in the file
};

// Takes a whole message from F0 to F7 and writes it as a track holds it: F0, the count of the
// bytes after F0, then those bytes. The 11 bytes of kLevel get the length 10.
Event sysex(std::uint32_t delta, const Bytes& message) {
    Bytes bytes{0xF0};
    putDelta(bytes, static_cast<std::uint32_t>(message.size() - 1));
    bytes.insert(bytes.end(), message.begin() + 1, message.end());
    return {delta, bytes};
}

Bytes chunk(const char* tag, const Bytes& body) {
    Bytes out(tag, tag + 4);
    put32(out, static_cast<std::uint32_t>(body.size()));
    out.insert(out.end(), body.begin(), body.end());
    return out;
}

Bytes track(const std::vector<Event>& events) {
    Bytes body;
    for (const Event& event : events) {
        putDelta(body, event.delta);
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    // Every track gets its end-of-track event here, at delta 0, so callers list only what comes
    // before it.
    body.insert(body.end(), {0x00, 0xFF, 0x2F, 0x00});
    return chunk("MTrk", body);
}

// The length must be at least 6: it is unsigned, and length - 6 zero bytes are added to fill a
// longer header. A length of 10 adds four. Format and track count are written in their low bytes
// only, so both must stay below 256.
Bytes header(std::uint16_t format, std::uint16_t tracks, std::uint32_t length = 6) {
    Bytes out{'M', 'T', 'h', 'd'};
    put32(out, length);
    out.insert(out.end(), {0, static_cast<std::uint8_t>(format), 0,
                           static_cast<std::uint8_t>(tracks), 0x01, 0xE0});
    out.insert(out.end(), length - 6, 0);
    return out;
}

Bytes file(const std::vector<Bytes>& parts) {
    Bytes out;
    for (const Bytes& part : parts) {
        out.insert(out.end(), part.begin(), part.end());
    }
    return out;
}

gs::PatchStore resetPatch() {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    gs::PatchOpIo io;
    gs::patchOp(store, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    return store;
}

Bytes stream(gs::PatchStore& store) {
    gs::MemoryWriter writer;
    gs::PatchOpIo io;
    io.writer = &writer;
    gs::patchOp(store, gs::PatchOp::WriteCurrent, gs::kAllParams, 0, io);
    return writer.bytes();
}

struct Outcome {
    bool taken;
    Bytes patch;
};

// The song as the player loads it and MIDILib plays it, into a module that takes every
// System Exclusive byte it is sent.
Outcome played(const Bytes& song) {
    std::istringstream in(std::string(song.begin(), song.end()));
    player::SongHeader header;
    player::TrackTable table;
    gs::PatchStore module = resetPatch();
    if (player::readSong(in, header, table) != 0) {
        // A refused song gives the stream of the untouched reset patch, so the final comparison
        // also demands that a refused import changed nothing.
        return {false, stream(module)};
    }
    std::vector<std::span<const std::uint8_t>> tracks;
    for (int i = 0; i < header.songTrackCount; ++i) {
        // The spans only view the memory in table, which therefore has to outlive the building of
        // the song.
        tracks.emplace_back(table.trackMemory[i]);
    }
    const auto built = midilib::buildSong(static_cast<std::uint16_t>(header.songDivision), tracks);
    if (!built || built->fault) {
        return {false, stream(module)};
    }
    Bytes wire;
    for (const midilib::SongEvent& event : built->events) {
        const midilib::Bytes bytes = built->message(event);
        // Keeps the pieces of System Exclusive messages: those starting with F0 or F7, and
        // continuations that start with a plain data byte. Channel messages (80 to EF) and meta
        // events (FF) are left out.
        if (bytes[0] == 0xF0 || bytes[0] == 0xF7 || bytes[0] < 0x80) {
            wire.insert(wire.end(), bytes.begin(), bytes.end());
        }
    }
    // Cuts the stream after each F7, so a message sent in several packets is whole again before
    // the receiver sees it. If no F7 remains, the rest is one last piece. A piece that does not
    // start with F0 is dropped, and next is always past start, so the loop ends.
    for (auto start = wire.begin(); start != wire.end();) {
        const auto end = std::find(start, wire.end(), std::uint8_t{0xF7});
        const auto next = end == wire.end() ? end : end + 1;
        if (*start == 0xF0) {
            gs::receiveDataSet(module, Bytes(start, next));
        }
        start = next;
    }
    return {true, stream(module)};
}

Outcome imported(const Bytes& song) {
    gs::PatchStore store = resetPatch();
    const files::ImportResult result = files::importSetUp(store, song);
    // A file that reads well but holds nothing to import still counts as taken, since played()
    // does not ask for a data set either.
    return {result.message == 0 || result.message == files::kMessageNothingImported, stream(store)};
}

TEST(PlaybackAndImport, ReadEveryFileAlike) {
    const Bytes levels = track({sysex(0, kReset), sysex(10, kLevel), sysex(10, kLaterLevel)});
    // The second and third events leave out the status and reuse 0x90.
    const Bytes notes = track({{0, {0x90, 0x3C, 0x40}}, {5, {0x3E, 0x40}}, {5, {0x3C, 0x00}}});
    // A message in an F0 packet and two F7 packets, then an F7 escape of a real-time byte.
    const Bytes packets = track({{0, {0xF0, 0x04, 0x41, 0x10, 0x42, 0x12}},
                                 {3, {0xF7, 0x03, 0x40, 0x11, 0x19}},
                                 {3, {0xF7, 0x03, 0x30, 0x66, 0xF7}},
                                 {0, {0xF7, 0x01, 0xFA}}});
    // The last three bytes, FF 2F 00, go while the chunk's length still counts them.
    Bytes cut = file({header(0, 1), levels});
    cut.resize(cut.size() - 3);
    struct Case {
        const char* what;
        Bytes song;
        bool taken;
    };
    // In the format 1 case the first track holds the later level at tick 15 and the second the
    // reset at 0 and a level at 5. Merged by time the level ends at 0x20; read track after track
    // it would end at 0x10. In the format 2 case both orders give 0x20.
    const Case cases[] = {
        {"format 0", file({header(0, 1), levels}), true},
        {"format 1 by time across tracks",
         file({header(1, 2), track({sysex(15, kLaterLevel)}),
               track({sysex(0, kReset), sysex(5, kLevel)})}),
         true},
        {"format 2, tracks in time order",
         file({header(2, 2), track({sysex(0, kLevel)}), track({sysex(20, kLaterLevel)})}), true},
        {"notes in running status", file({header(1, 2), notes, levels}), true},
        {"continued packets", file({header(0, 1), packets}), true},
        {"a foreign chunk between the tracks",
         file({header(1, 2), notes, chunk("XFIH", {1, 2, 3}), levels}), true},
        {"a foreign chunk first", file({header(0, 1), chunk("XFIH", {}), levels}), true},
        {"a header of 10 bytes", file({header(0, 1, 10), levels}), true},
        {"junk after the last track", file({header(0, 1), levels, {'J', 'U'}}), true},
        {"a track more than declared", file({header(0, 1), notes, levels}), true},
        {"a track missing", file({header(1, 2), levels}), false},
        {"a track cut short", cut, false},
        {"a foreign chunk cut short", file({header(0, 1), chunk("XFIH", Bytes(9, 0))}), false},
        {"a header of 5 bytes",
         file({Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 5, 0, 0, 0, 1, 0}, levels}), false},
    };
    for (const Case& c : cases) {
        const Outcome playback = played(c.song);
        const Outcome import = imported(c.song);
        EXPECT_EQ(playback.taken, c.taken) << c.what;
        EXPECT_EQ(import.taken, c.taken) << c.what;
        EXPECT_EQ(playback.patch, import.patch) << c.what;
    }
}

} // namespace
