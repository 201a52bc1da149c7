/*
 * Loads a Standard MIDI File from a stream into a header record and one raw byte block per track,
 * and takes the single track out of a fanfare held in memory. Small readers fetch tags and
 * big-endian numbers and report a short read as an empty result. readSong builds on them and turns
 * each failure into a message number.
 */
#include "midi_file_reader.h"

#include <algorithm>
#include <cstring>
#include <fcntl.h>
#include <new>
#include <sys/stat.h>
#include <unistd.h>

namespace player {
namespace {

constexpr std::uint32_t kHeaderLength = 6;
constexpr std::size_t kFanfareTrackStart = 18; // header chunk and the "MTrk" tag

// A short read leaves the stream failed, so later reads come back empty as well. readSong relies
// on this when it reads three words and checks them together.
template <std::size_t N> std::optional<std::array<std::uint8_t, N>> readBytes(std::istream& in) {
    std::array<std::uint8_t, N> bytes{};
    if (!in.read(reinterpret_cast<char*>(bytes.data()), N)) {
        return std::nullopt;
    }
    return bytes;
}

// Each byte is widened before the shift, so a first byte of 128 or more cannot overflow a signed
// int. Bytes 0, 0, 1, 2 give 258.
std::uint32_t bigEndian32(std::span<const std::uint8_t, 4> b) {
    return (std::uint32_t{b[0]} << 24) | (std::uint32_t{b[1]} << 16) | (std::uint32_t{b[2]} << 8) |
           b[3];
}

} // namespace

bool isRegularFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    struct stat status {};
    const bool regular = ::fstat(fd, &status) == 0 && S_ISREG(status.st_mode);
    ::close(fd);
    return regular;
}

// The array size 5 counts the literal's terminating null, which is not compared.
bool readChunkTag(std::istream& in, const char (&tag)[5]) {
    const auto bytes = readBytes<4>(in);
    return bytes && std::memcmp(bytes->data(), tag, 4) == 0;
}

std::optional<std::uint32_t> readLong(std::istream& in) {
    const auto b = readBytes<4>(in);
    if (!b) {
        return std::nullopt;
    }
    return bigEndian32(*b);
}

std::optional<std::uint16_t> readWord(std::istream& in) {
    const auto b = readBytes<2>(in);
    if (!b) {
        return std::nullopt;
    }
    return static_cast<std::uint16_t>(((*b)[0] << 8) | (*b)[1]);
}

int readSong(std::istream& in, SongHeader& header, TrackTable& tracks) {
    // An empty optional is unequal to the length, so a file that ends here is refused too.
    if (!readChunkTag(in, "MThd") || readLong(in) != kHeaderLength) {
        return kMessageCorruptHeader;
    }
    const auto format = readWord(in);
    const auto count = readWord(in);
    const auto division = readWord(in);
    if (!format || !count || !division) {
        return kMessageCorruptHeader;
    }
    header.songFormat = *format;
    header.songTrackCount = static_cast<std::int16_t>(*count);
    header.songDivision = static_cast<std::int16_t>(*division);
    // The table has 64 slots, and the player divides by the division.
    if (header.songTrackCount > kTrackSlots || header.songDivision == 0) {
        return kMessageCorruptHeader;
    }
    for (int i = 0; i < header.songTrackCount; ++i) {
        if (!readChunkTag(in, "MTrk")) {
            return kMessageCorruptHeader;
        }
        const auto length = readLong(in);
        if (!length) {
            return kMessageCorruptTrack;
        }
        tracks.trackLength[i] = *length;
        // Checked before the block is sized, so a huge length in a damaged file never leads to a
        // huge allocation.
        if (*length > kMaxTrackLength) {
            return kMessageTrackTooBig;
        }
        std::vector<std::uint8_t>& block = tracks.trackMemory[i];
        try {
            block.assign(*length, 0);
        } catch (const std::bad_alloc&) {
            block.clear();
            return kMessageCannotAllocateTrack;
        }
        if (!in.read(reinterpret_cast<char*>(block.data()), *length)) {
            return kMessageCorruptTrack;
        }
    }
    return 0;
}

std::optional<std::vector<std::uint8_t>> readFanfareTrack(std::span<const std::uint8_t> resource) {
    // At least 22 bytes are needed, because subspan must not reach past the end. The length sits
    // at 18 to 21 and the data starts at 22.
    if (resource.size() < kFanfareTrackStart + 4) {
        return std::nullopt;
    }
    const std::uint32_t length = bigEndian32(resource.subspan<kFanfareTrackStart, 4>());
    const auto data = resource.subspan(kFanfareTrackStart + 4);
    // A length of 100 therefore needs a resource of at least 122 bytes; bytes after the track are
    // ignored.
    if (data.size() < length) {
        return std::nullopt;
    }
    return std::vector<std::uint8_t>(data.begin(), data.begin() + length);
}

} // namespace player
