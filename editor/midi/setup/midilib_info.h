// The MidiLibInfo block that ordinal 3 fills: little-endian words at fixed offsets. Its
// layout is read here and nowhere else.
#pragma once

#include "platform/types.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

namespace midi {

constexpr std::size_t kMidiLibInfoSize = 172;
// The library version this program was written against.
constexpr WORD midiLibClientVersion = 0x0225;

struct MidiLibInfo {
    WORD libraryVersion = 0;
    WORD outPortCount = 0;
    WORD lowestCallerVersion = 0;
    std::string config; // at most 79 characters
    WORD thruState = 0; // non-zero: Thru is on
};

MidiLibInfo parseMidiLibInfo(std::span<const std::uint8_t, kMidiLibInfoSize> block);

// The library is new enough for this program and still accepts it (both unsigned).
bool midiLibCompatible(const MidiLibInfo& info);

// Ordinal 3. The block's configuration text becomes szMidiLibConfig, as the block is
// where that text lives. Returns the version the call returned.
WORD readMidiLibInfo(MidiLibInfo& info);

} // namespace midi
