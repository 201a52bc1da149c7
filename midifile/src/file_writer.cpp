/*
 * Appends the pieces of a MIDI file to a byte vector; nothing already in it is changed. A track's
 * events are collected in a vector of their own first, because putTrackChunk writes their total
 * length ahead of them. Fixed-size numbers go through putNumber, delta times and data lengths
 * through putVariableLength.
 */
#include "midifile/file_writer.h"

namespace midifile {
namespace {

void putNumber(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void putTag(Bytes& out, const char (&tag)[5]) {
    out.insert(out.end(), tag, tag + 4);
}

} // namespace

void putVariableLength(Bytes& out, std::uint32_t value) {
    // Leading groups of zero are passed over: 200 stops at shift 7 and gives 0x81 0x48, while 0
    // still gives one byte.
    int shift = 28;
    while (shift > 0 && (value >> shift) == 0) {
        shift -= 7;
    }
    for (; shift > 0; shift -= 7) {
        out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> shift) & 0x7F)));
    }
    out.push_back(static_cast<std::uint8_t>(value & 0x7F));
}

void putFileHeader(Bytes& out, const FileHeader& header) {
    putTag(out, "MThd");
    putNumber(out, kHeaderLength, 4);
    putNumber(out, header.format, 2);
    putNumber(out, header.trackCount, 2);
    putNumber(out, header.division, 2);
}

void putTrackChunk(Bytes& out, std::span<const std::uint8_t> events) {
    putTag(out, "MTrk");
    putNumber(out, static_cast<std::uint32_t>(events.size()), 4);
    out.insert(out.end(), events.begin(), events.end());
}

void putTempo(Bytes& events, std::uint32_t delta, std::uint32_t microsPerQuarter) {
    putVariableLength(events, delta);
    events.insert(events.end(), {0xFF, 0x51, 0x03});
    // Only the low 24 bits are kept: 500000 becomes 07 A1 20.
    putNumber(events, microsPerQuarter, 3);
}

void putSysEx(Bytes& events, std::uint32_t delta, std::span<const std::uint8_t> message) {
    putVariableLength(events, delta);
    events.push_back(0xF0);
    // The message must not be empty: its first byte is taken to be the F0 already written and is
    // left out of the length.
    putVariableLength(events, static_cast<std::uint32_t>(message.size() - 1));
    events.insert(events.end(), message.begin() + 1, message.end());
}

void putEndOfTrack(Bytes& events, std::uint32_t delta) {
    putVariableLength(events, delta);
    events.insert(events.end(), {0xFF, 0x2F, 0x00});
}

} // namespace midifile
