/*
 * Builds a PNG in memory: the signature, then the header, pixel data and end chunks. The map is
 * spread into RGBA rows, which are wrapped in a zlib stream and then in a chunk. Each step appends
 * to a byte vector, so the order of calls is the order in the file.
 */
#include "png.h"

#include <algorithm>
#include <string_view>

namespace resgen {
namespace {

using Bytes = std::vector<std::uint8_t>;

std::uint32_t crc32(const Bytes& bytes, std::size_t from) {
    std::uint32_t crc = 0xFFFFFFFFU;
    for (std::size_t i = from; i < bytes.size(); ++i) {
        crc ^= bytes[i];
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1U) != 0 ? (crc >> 1) ^ 0xEDB88320U : crc >> 1;
    }
    return crc ^ 0xFFFFFFFFU;
}

void bigEndian(Bytes& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void chunk(Bytes& out, std::string_view type, const Bytes& data) {
    bigEndian(out, static_cast<std::uint32_t>(data.size()));
    // Marks the type's first byte: the CRC covers type and data but not the length before them.
    const std::size_t start = out.size();
    out.insert(out.end(), type.begin(), type.end());
    out.insert(out.end(), data.begin(), data.end());
    const Bytes typed(out.begin() + static_cast<std::ptrdiff_t>(start), out.end());
    bigEndian(out, crc32(typed, 0));
}

// A zlib stream of stored blocks: no compressor needed, any reader takes it.
Bytes storedZlib(const Bytes& data) {
    Bytes out = {0x78, 0x01};
    constexpr std::size_t kBlock = 65535;
    std::size_t at = 0;
    // A stored block holds at most 65535 bytes: 70000 bytes give one of 65535 with flag 0 and a
    // last one of 4465 with flag 1. Testing at the end gives empty data its one final block.
    do {
        const std::size_t length = std::min(kBlock, data.size() - at);
        out.push_back(at + length == data.size() ? 1 : 0);
        out.push_back(static_cast<std::uint8_t>(length));
        out.push_back(static_cast<std::uint8_t>(length >> 8));
        // The length's complement follows it, low byte first, unlike PNG's own numbers.
        out.push_back(static_cast<std::uint8_t>(~length));
        out.push_back(static_cast<std::uint8_t>(~length >> 8));
        out.insert(out.end(), data.begin() + static_cast<std::ptrdiff_t>(at),
                   data.begin() + static_cast<std::ptrdiff_t>(at + length));
        at += length;
    } while (at < data.size());
    // Adler-32 of the uncompressed data; the remainders keep both sums below 65536, so they fit
    // side by side in 32 bits.
    std::uint32_t a = 1;
    std::uint32_t b = 0;
    for (const std::uint8_t byte : data) {
        a = (a + byte) % 65521U;
        b = (b + a) % 65521U;
    }
    bigEndian(out, (b << 16) | a);
    return out;
}

} // namespace

std::vector<std::uint8_t> iconPng(const PixelMap& map) {
    Bytes out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    Bytes header;
    bigEndian(header, static_cast<std::uint32_t>(map.width));
    bigEndian(header, static_cast<std::uint32_t>(map.height));
    header.insert(header.end(), {8, 6, 0, 0, 0}); // 8 bits, RGBA, deflate, no filter, no interlace
    chunk(out, "IHDR", header);
    Bytes rows;
    for (int y = 0; y < map.height; ++y) {
        // Each row starts with its filter byte, so a width of 32 takes 1 + 4 * 32 = 129 bytes.
        rows.push_back(0); // no filter
        for (int x = 0; x < map.width; ++x) {
            const bool black = map.pixels[static_cast<std::size_t>(y * map.width + x)] == 0;
            rows.insert(rows.end(), {0, 0, 0, static_cast<std::uint8_t>(black ? 0xFF : 0)});
        }
    }
    chunk(out, "IDAT", storedZlib(rows));
    chunk(out, "IEND", {});
    return out;
}

} // namespace resgen
