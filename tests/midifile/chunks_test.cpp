// The chunk structure as every reader takes it: one tolerance rule for chunks of other
// kinds and longer headers.
#include "midifile/chunks.h"

#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Writes the high byte first, so 6 becomes 0, 0, 0, 6. The shift must be signed, or the test for
// zero would never end the loop.
void put32(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) {
        out.push_back(static_cast<std::uint8_t>(value >> shift));
    }
}

// Takes exactly four characters from the tag, without its terminator. The length counts the data
// alone, and no padding follows an odd size.
void putChunk(Bytes& out, const char* tag, const Bytes& data) {
    out.insert(out.end(), tag, tag + 4);
    put32(out, static_cast<std::uint32_t>(data.size()));
    out.insert(out.end(), data.begin(), data.end());
}

// The length is only what the header claims: six bytes of fields are written even for a smaller
// value, and a larger one is filled up to match. A length of 20 gives 28 bytes in all, 14 of them
// filler.
Bytes header(std::uint32_t length, std::uint16_t format = 1, std::uint16_t tracks = 2) {
    Bytes out{'M', 'T', 'h', 'd'};
    put32(out, length);
    for (std::uint16_t word : {format, tracks, std::uint16_t{96}}) {
        out.push_back(static_cast<std::uint8_t>(word >> 8));
        out.push_back(static_cast<std::uint8_t>(word));
    }
    // The comparison guards the unsigned subtraction, which would wrap to a huge count for a
    // length below 6.
    out.insert(out.end(), length > 6 ? length - 6 : 0, 0x55);
    return out;
}

// With a readable header the fault is the reason reading stopped, so even an intact file ends with
// Missing. Without one the fault stays None and there are no tracks.
struct Read {
    std::optional<midifile::FileHeader> header;
    std::vector<Bytes> tracks;
    midifile::ChunkFault fault = midifile::ChunkFault::None;
};

// The header, then track chunks until one cannot be read.
Read readAll(const Bytes& file) {
    std::istringstream in(std::string(file.begin(), file.end()));
    Read read;
    read.header = midifile::readFileHeader(in);
    // The header does not change inside the loop; the condition only skips it when the header was
    // refused, and the breaks end it.
    while (read.header) {
        const midifile::TrackChunk chunk = midifile::nextTrackChunk(in);
        read.fault = chunk.fault;
        if (chunk.fault != midifile::ChunkFault::None) {
            break;
        }
        const auto data = midifile::readChunkData(in, chunk.length);
        if (!data) {
            // The chunk's tag and length were read without a fault, so the shortage shows only
            // here and is recorded by hand.
            read.fault = midifile::ChunkFault::CutShort;
            break;
        }
        read.tracks.push_back(*data);
    }
    return read;
}

// The filler must be skipped by the claimed length, or its bytes would be taken for the next tag
// and the track would be lost.
TEST(Chunks, HeadersLongerThanSixBytesAreReadForTheirFirstSix) {
    for (std::uint32_t length : {6u, 8u, 20u}) {
        Bytes file = header(length, 2, 1);
        putChunk(file, "MTrk", {1, 2, 3});
        const Read read = readAll(file);
        ASSERT_TRUE(read.header) << length;
        EXPECT_EQ(read.header->format, 2) << length;
        EXPECT_EQ(read.header->trackCount, 1) << length;
        EXPECT_EQ(read.header->division, 96) << length;
        EXPECT_EQ(read.tracks, (std::vector<Bytes>{{1, 2, 3}})) << length;
    }
}

// Covers a foreign chunk before, between and after the tracks, an empty one, and a tag that
// differs from MTrk only in case.
TEST(Chunks, ChunksOfOtherKindsAreSkippedWhereverTheyStand) {
    Bytes file = header(6);
    putChunk(file, "XFIH", {9, 9});
    putChunk(file, "MTrk", {1});
    putChunk(file, "XFKM", {});
    putChunk(file, "mtrk", {9});
    putChunk(file, "MTrk", {2, 2});
    putChunk(file, "JUNK", Bytes(40, 9));
    const Read read = readAll(file);
    EXPECT_EQ(read.tracks, (std::vector<Bytes>{{1}, {2, 2}}));
    EXPECT_EQ(read.fault, midifile::ChunkFault::Missing) << "the end of the file";
}

TEST(Chunks, DamagedFiles) {
    struct Case {
        const char* what;
        Bytes file;
        bool header;
        midifile::ChunkFault fault;
    };
    // Ending inside a tag counts as having no further chunk, hence Missing. Once the tag is
    // complete, as in the next three, the same kind of ending is CutShort.
    Bytes cutInTag = header(6);
    cutInTag.insert(cutInTag.end(), {'M', 'T'});
    Bytes cutInLength = header(6);
    cutInLength.insert(cutInLength.end(), {'M', 'T', 'r', 'k', 0, 0});
    // Promises nine bytes and delivers two.
    Bytes cutInData = header(6);
    cutInData.insert(cutInData.end(), {'M', 'T', 'r', 'k', 0, 0, 0, 9, 1, 2});
    // Claims the largest possible length with one byte behind it, so skipping has to notice the
    // end of the file.
    Bytes cutInForeign = header(6);
    cutInForeign.insert(cutInForeign.end(), {'X', 'Y', 'Z', 'W', 0xFF, 0xFF, 0xFF, 0xFF, 1});
    Bytes longHeaderCut = header(12);
    // Six filler bytes were promised and five remain; the fields themselves are intact, yet the
    // header is refused.
    longHeaderCut.pop_back();
    Bytes shortHeader = header(6);
    // Byte 7 is the low byte of the length. All six bytes of fields still follow, so only the
    // claimed 5 can cause the refusal.
    shortHeader[7] = 5;
    const Case cases[] = {
        {"not MThd", Bytes{'R', 'I', 'F', 'F', 0, 0, 0, 6, 0, 0, 0, 0, 0, 96}, false, {}},
        {"cut inside the header", Bytes{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 1}, false, {}},
        {"header length 5", shortHeader, false, {}},
        {"a longer header cut short", longHeaderCut, false, {}},
        {"ends inside a tag", cutInTag, true, midifile::ChunkFault::Missing},
        {"ends inside a length", cutInLength, true, midifile::ChunkFault::CutShort},
        {"ends inside a track", cutInData, true, midifile::ChunkFault::CutShort},
        {"ends inside a skipped chunk", cutInForeign, true, midifile::ChunkFault::CutShort},
    };
    for (const Case& c : cases) {
        const Read read = readAll(c.file);
        EXPECT_EQ(read.header.has_value(), c.header) << c.what;
        // For a refused header there is no fault to compare, so the table leaves it empty.
        if (c.header) {
            EXPECT_TRUE(read.tracks.empty()) << c.what;
            EXPECT_EQ(read.fault, c.fault) << c.what;
        }
    }
}

} // namespace
