/*
 * Builds MIDI files byte by byte in memory and checks what the song reader makes of them: its
 * result code, the header values and the track slots. The small writers add numbers and chunks to
 * a growing byte vector, and load() hands the finished file to the reader as a stream. A result of
 * 0 means success; other values are message numbers. Tests about what an earlier song leaves
 * behind pass the same TrackTable to several loads.
 */
#include "player/midi_file_reader.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>

namespace {

using Bytes = std::vector<std::uint8_t>;

void put32(Bytes& out, std::uint32_t value) {
    // Highest byte first, as MIDI files store numbers; the cast keeps the low eight bits of each
    // shift. 65534 becomes 00 00 FF FE.
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

void put16(Bytes& out, std::uint16_t value) {
    out.push_back(static_cast<std::uint8_t>(value >> 8));
    out.push_back(static_cast<std::uint8_t>(value));
}

void putChunk(Bytes& out, const char* tag, const Bytes& data) {
    // Copies exactly four characters without a terminator, so the tag must have at least four. The
    // length written next counts the data only.
    out.insert(out.end(), tag, tag + 4);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

Bytes header(std::uint16_t format, std::uint16_t tracks, std::uint16_t division = 96,
             std::uint32_t length = 6) {
    Bytes out;
    out.insert(out.end(), {'M', 'T', 'h', 'd'});
    put32(out, length);
    put16(out, format);
    put16(out, tracks);
    put16(out, division);
    // Zeros fill the header up to the length it declares, so 8 adds two bytes. The three fields
    // always take six, even for a smaller length.
    if (length > 6) {
        out.insert(out.end(), length - 6, 0);
    }
    return out;
}

// A song with one track per given length, track i filled with the byte i + 1.
Bytes song(std::uint16_t format, const std::vector<std::uint32_t>& lengths) {
    Bytes out = header(format, static_cast<std::uint16_t>(lengths.size()));
    for (std::size_t i = 0; i < lengths.size(); ++i) {
        putChunk(out, "MTrk", Bytes(lengths[i], static_cast<std::uint8_t>(i + 1)));
    }
    return out;
}

struct Loaded {
    int result;
    player::SongHeader header;
};

Loaded load(const Bytes& file, player::TrackTable& tracks) {
    std::istringstream in(std::string(file.begin(), file.end()));
    Loaded loaded{0, {}};
    loaded.result = player::readSong(in, loaded.header, tracks);
    return loaded;
}

TEST(MidiFileReader, EveryFormatLoadsItsTracks) {
    for (std::uint16_t format : {0, 1, 2}) {
        // A format 0 file has a single track, so only the other formats get three.
        const std::vector<std::uint32_t> lengths =
            format == 0 ? std::vector<std::uint32_t>{10} : std::vector<std::uint32_t>{4, 5, 6};
        player::TrackTable tracks;
        const Loaded loaded = load(song(format, lengths), tracks);
        ASSERT_EQ(loaded.result, 0) << format;
        EXPECT_EQ(loaded.header.songFormat, format);
        EXPECT_EQ(loaded.header.songTrackCount, static_cast<std::int16_t>(lengths.size()));
        EXPECT_EQ(loaded.header.songDivision, 96);
        for (std::size_t i = 0; i < lengths.size(); ++i) {
            EXPECT_EQ(tracks.trackLength[i], lengths[i]);
            EXPECT_EQ(tracks.trackMemory[i], Bytes(lengths[i], static_cast<std::uint8_t>(i + 1)));
        }
    }
}

TEST(MidiFileReader, RefusedFiles) {
    struct Case {
        const char* what;
        Bytes file;
        int message;
    };
    // The third track announces nine bytes and delivers two.
    Bytes cutInThird = header(1, 3);
    putChunk(cutInThird, "MTrk", Bytes(5, 1));
    putChunk(cutInThird, "MTrk", Bytes(5, 2));
    cutInThird.insert(cutInThird.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 3, 3});
    Bytes cutInLength = header(0, 1);
    cutInLength.insert(cutInLength.end(), {'M', 'T', 'r', 'k', 0, 0});
    // Where the file ends decides the message: inside a track's length or data it is the track
    // message, but with no chunk at all where one is due it is the header message.
    const Case cases[] = {
        {"not MThd", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 0, 0, 96},
         player::kMessageCorruptHeader},
        {"cut inside the header", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1},
         player::kMessageCorruptHeader},
        {"65 tracks", header(1, 65), player::kMessageCorruptHeader},
        {"division 0", header(0, 1, 0), player::kMessageCorruptHeader},
        {"track of 65535 bytes", song(0, {65535}), player::kMessageTrackTooBig},
        {"ends inside the third track", cutInThird, player::kMessageCorruptTrack},
        {"ends inside a track length", cutInLength, player::kMessageCorruptTrack},
        {"missing track", header(1, 1), player::kMessageCorruptHeader},
    };
    for (const Case& c : cases) {
        player::TrackTable tracks;
        EXPECT_EQ(load(c.file, tracks).result, c.message) << c.what;
    }
}

TEST(MidiFileReader, ForeignChunksAndLongerHeadersAreReadPast) {
    // A header of 8 bytes has two that the reader must skip, or it would look for the next tag too
    // early. The foreign chunks take up no slot and are not counted as tracks.
    Bytes file = header(1, 2, 96, 8);
    putChunk(file, "XFIH", Bytes(3, 0));
    putChunk(file, "MTrk", Bytes(3, 1));
    putChunk(file, "XFKM", Bytes(5, 0));
    putChunk(file, "MTrk", Bytes(4, 2));
    player::TrackTable tracks;
    const Loaded loaded = load(file, tracks);
    ASSERT_EQ(loaded.result, 0);
    EXPECT_EQ(loaded.header.songTrackCount, 2);
    EXPECT_EQ(tracks.trackMemory[0], Bytes(3, 1));
    EXPECT_EQ(tracks.trackMemory[1], Bytes(4, 2));
}

TEST(MidiFileReader, TrackOf65534BytesLoads) {
    player::TrackTable tracks;
    // The longest track accepted; one byte more is refused in the table above.
    ASSERT_EQ(load(song(0, {65534}), tracks).result, 0);
    EXPECT_EQ(tracks.trackMemory[0].size(), 65534u);
}

TEST(MidiFileReader, FailureInTheThirdTrackKeepsTheFirstTwo) {
    Bytes file = header(1, 3);
    putChunk(file, "MTrk", Bytes(5, 1));
    putChunk(file, "MTrk", Bytes(6, 2));
    file.insert(file.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 3});
    player::TrackTable tracks;
    ASSERT_EQ(load(file, tracks).result, player::kMessageCorruptTrack);
    // Tracks are stored as they are read, and a later failure does not take them back.
    EXPECT_EQ(tracks.trackMemory[0], Bytes(5, 1));
    EXPECT_EQ(tracks.trackMemory[1], Bytes(6, 2));
}

TEST(MidiFileReader, ShorterSongRefillsOnlyItsSlots) {
    player::TrackTable tracks;
    // Fills slots 0 to 4 with three bytes each; the second song then replaces slots 0 and 1 only.
    ASSERT_EQ(load(song(1, {3, 3, 3, 3, 3}), tracks).result, 0);
    ASSERT_EQ(load(song(1, {7, 7}), tracks).result, 0);
    EXPECT_EQ(tracks.trackMemory[0], Bytes(7, 1));
    EXPECT_EQ(tracks.trackMemory[1], Bytes(7, 2));
    EXPECT_EQ(tracks.trackMemory[4], Bytes(3, 5)) << "kept until a song needs the slot";
}

TEST(MidiFileReader, TooManyTracksTouchNoSlot) {
    player::TrackTable tracks;
    ASSERT_EQ(load(song(1, {3}), tracks).result, 0);
    Bytes file = header(1, 65);
    // The track of nines would land in slot 0 if the reader checked the count only after it had
    // begun to read tracks.
    putChunk(file, "MTrk", Bytes(9, 9));
    ASSERT_EQ(load(file, tracks).result, player::kMessageCorruptHeader);
    EXPECT_EQ(tracks.trackMemory[0], Bytes(3, 1));
}

TEST(MidiFileReader, BytesAfterTheLastTrackAreIgnored) {
    Bytes file = song(0, {4});
    // Reading ends with the number of tracks the header names, so what follows has no effect on
    // the result.
    putChunk(file, "JUNK", Bytes(100, 0xFF));
    player::TrackTable tracks;
    EXPECT_EQ(load(file, tracks).result, 0);
}

TEST(MidiFileReader, FanfareTrackIsTheDataOfItsOneTrack) {
    const Bytes resource = song(0, {12});
    EXPECT_EQ(player::readFanfareTrack(resource), Bytes(12, 1));
    // The resource is 14 + 8 + 12 = 34 bytes. Without its last byte the track has 11 of 12, and
    // after 20 bytes it breaks off inside the track length; both must yield no track, not a
    // shortened one.
    EXPECT_FALSE(player::readFanfareTrack(Bytes(resource.begin(), resource.end() - 1)));
    EXPECT_FALSE(player::readFanfareTrack(Bytes(resource.begin(), resource.begin() + 20)));
}

} // namespace
