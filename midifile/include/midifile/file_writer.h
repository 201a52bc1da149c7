// Writing a Standard MIDI File: the header chunk, track chunks, and the events inside a
// track, each after its delta time.
#pragma once

#include "midifile/chunks.h"

#include <cstdint>
#include <span>
#include <vector>

namespace midifile {

using Bytes = std::vector<std::uint8_t>;

// Up to 28 bits in groups of 7, the first groups flagged with 0x80.
void putVariableLength(Bytes& out, std::uint32_t value);

// "MThd", length 6, format, track count, division.
void putFileHeader(Bytes& out, const FileHeader& header);

// "MTrk", the length, the events.
void putTrackChunk(Bytes& out, std::span<const std::uint8_t> events);

// The meta event Set Tempo (FF 51 03) in microseconds per quarter note.
void putTempo(Bytes& events, std::uint32_t delta, std::uint32_t microsPerQuarter);

// A whole System Exclusive message (F0 to F7) as one F0 packet.
void putSysEx(Bytes& events, std::uint32_t delta, std::span<const std::uint8_t> message);

// The meta event End of Track (FF 2F 00).
void putEndOfTrack(Bytes& events, std::uint32_t delta);

} // namespace midifile
