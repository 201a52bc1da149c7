/*
 * Fetches the library's information block and turns its fixed offsets into a MidiLibInfo. The
 * version check and the port list work from that structure, while the configuration text also goes
 * to the frame state.
 */
#include "midi/setup/midilib_info.h"

#include "frame/base/frame_state.h"
#include "midi/binding/midilib_entries.h"

#include <algorithm>
#include <array>

namespace midi {
namespace {

constexpr std::size_t kVersionOffset = 2;
constexpr std::size_t kOutPortCountOffset = 20;
constexpr std::size_t kLowestCallerOffset = 40;
constexpr std::size_t kConfigOffset = 42;
constexpr std::size_t kConfigBytes = 80;
constexpr std::size_t kThruOffset = 170;

// Low byte first: the bytes 0x25, 0x02 give 0x0225.
WORD wordAt(std::span<const std::uint8_t, kMidiLibInfoSize> block, std::size_t offset) {
    return static_cast<WORD>(block[offset] | (block[offset + 1] << 8));
}

} // namespace

MidiLibInfo parseMidiLibInfo(std::span<const std::uint8_t, kMidiLibInfoSize> block) {
    MidiLibInfo info;
    info.libraryVersion = wordAt(block, kVersionOffset);
    info.outPortCount = wordAt(block, kOutPortCountOffset);
    info.lowestCallerVersion = wordAt(block, kLowestCallerOffset);
    // A text without its terminating zero ends where its field ends.
    const auto field = block.subspan(kConfigOffset, kConfigBytes - 1);
    const auto end = std::find(field.begin(), field.end(), std::uint8_t{0});
    info.config.assign(field.begin(), end);
    info.thruState = wordAt(block, kThruOffset);
    return info;
}

// With a client version of 0x0225, a library at 0x0230 that accepts callers from 0x0200 passes;
// one that accepts them only from 0x0226 fails.
bool midiLibCompatible(const MidiLibInfo& info) {
    return info.libraryVersion >= midiLibClientVersion &&
           info.lowestCallerVersion <= midiLibClientVersion;
}

WORD readMidiLibInfo(MidiLibInfo& info) {
    // Zeroed first, so any bytes the library leaves unwritten parse as zero.
    std::array<std::uint8_t, kMidiLibInfoSize> block{};
    const WORD version = midiLib.readInfo(block.data(), static_cast<WORD>(block.size()));
    info = parseMidiLibInfo(block);
    frame::frameState().szMidiLibConfig = info.config;
    return version;
}

} // namespace midi
