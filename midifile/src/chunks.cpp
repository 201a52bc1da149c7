/*
 * Reads a MIDI file front to back from a stream: the header first, then for each track
 * nextTrackChunk followed by readChunkData. The position in the stream is the only state the calls
 * share, so a track's data has to be consumed before the next search, or its bytes would be taken
 * for a tag. Input that ends early comes back as an empty optional, false or a ChunkFault.
 */
#include "midifile/chunks.h"

#include <array>
#include <cstring>

namespace midifile {
namespace {

template <std::size_t N> std::optional<std::array<std::uint8_t, N>> readBytes(std::istream& in) {
    std::array<std::uint8_t, N> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), N)) {
        return std::nullopt;
    }
    return bytes;
}

// True when at least `length` bytes follow; found by seeking, so that nothing is read.
bool holdsAtLeast(std::istream& in, std::uint64_t length) {
    // The position is kept so that the stream can be put back after the seek to its end.
    const std::istream::pos_type here = in.tellg();
    if (here < 0 || !in.seekg(0, std::ios::end)) {
        // The failed seek leaves failbit set, which would make the following reads fail too.
        in.clear();
        return true; // a stream that cannot seek is read and may end early
    }
    const std::istream::pos_type end = in.tellg();
    in.seekg(here);
    return end >= here && static_cast<std::uint64_t>(end - here) >= length;
}

bool skip(std::istream& in, std::uint32_t length) {
    // When the input runs out, ignore sets eofbit but not failbit, so gcount has to confirm the
    // full length on streams that cannot seek.
    return holdsAtLeast(in, length) && in.ignore(static_cast<std::streamsize>(length)) &&
           in.gcount() == static_cast<std::streamsize>(length);
}

} // namespace

bool readChunkTag(std::istream& in, const char (&tag)[5]) {
    const auto bytes = readBytes<4>(in);
    return bytes && std::memcmp(bytes->data(), tag, 4) == 0;
}

std::optional<std::uint32_t> readLong(std::istream& in) {
    const auto b = readBytes<4>(in);
    if (!b) {
        return std::nullopt;
    }
    // Widened before the shift, because a first byte of 0x80 or more shifted by 24 would not fit a
    // signed int.
    return (std::uint32_t{(*b)[0]} << 24) | (std::uint32_t{(*b)[1]} << 16) |
           (std::uint32_t{(*b)[2]} << 8) | (*b)[3];
}

std::optional<std::uint16_t> readWord(std::istream& in) {
    const auto b = readBytes<2>(in);
    if (!b) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(((*b)[0] << 8) | (*b)[1]);
}

std::optional<FileHeader> readFileHeader(std::istream& in) {
    if (!readChunkTag(in, "MThd")) {
        return std::nullopt;
    }
    const auto length = readLong(in);
    if (!length || *length < kHeaderLength) {
        return std::nullopt;
    }
    const auto format = readWord(in);
    const auto trackCount = readWord(in);
    const auto division = readWord(in);
    // A header length of 8 leaves 2 bytes to pass here, so that the stream stands at the next tag.
    if (!format || !trackCount || !division || !skip(in, *length - kHeaderLength)) {
        return std::nullopt;
    }
    return FileHeader{*format, *trackCount, *division};
}

TrackChunk nextTrackChunk(std::istream& in) {
    while (true) {
        std::array<char, 4> tag{};
        if (!in.read(tag.data(), tag.size())) {
            return {ChunkFault::Missing, 0};
        }
        const auto length = readLong(in);
        if (!length) {
            return {ChunkFault::CutShort, 0};
        }
        if (std::memcmp(tag.data(), "MTrk", 4) == 0) {
            return {ChunkFault::None, *length};
        }
        if (!skip(in, *length)) {
            return {ChunkFault::CutShort, 0};
        }
    }
}

std::optional<std::vector<std::uint8_t>> readChunkData(std::istream& in, std::uint32_t length) {
    if (!holdsAtLeast(in, length)) {
        return std::nullopt;
    }
    std::vector<std::uint8_t> data(length);
    // Can still fail on a stream that cannot seek, where holdsAtLeast answers true without
    // knowing.
    if (!in.read(reinterpret_cast<char*>(data.data()), length)) {
        return std::nullopt;
    }
    return data;
}

} // namespace midifile
