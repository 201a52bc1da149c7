/*
 * Takes one complete MIDI message, hands System Exclusive to its own player and a well-formed
 * channel message to each block whose receive channel matches, so one message can reach several
 * Parts or none.
 */
#include "play_message.h"

#include "channel_messages.h"
#include "system_exclusive.h"

#include <algorithm>

namespace gssynth {
namespace {

// Bytes of a channel message with this status, or 0 for anything else.
std::size_t channelMessageSize(std::uint8_t status) {
    if (status < 0x80 || status >= 0xF0) {
        return 0;
    }
    const std::uint8_t kind = status & 0xF0;
    // Program change (C0) and channel pressure (D0) carry one data byte: C5 gives 2, 95 gives 3.
    return kind == 0xC0 || kind == 0xD0 ? 2 : 3;
}

} // namespace

void playMessage(SynthState& state, std::span<const std::uint8_t> message) {
    if (message.empty()) {
        return;
    }
    if (message.front() == 0xF0) {
        playSystemExclusive(state, message);
        return;
    }
    const std::size_t size = channelMessageSize(message.front());
    if (size == 0 || message.size() < size ||
        std::any_of(message.begin() + 1, message.begin() + size,
                    [](std::uint8_t byte) { return byte > 0x7F; })) {
        return;
    }
    const int channel = message.front() & 0x0F;
    const std::uint8_t data2 = size == 3 ? message[2] : 0;
    for (int block = 0; block < kBlockCount; ++block) {
        // A Part set to kReceiveOff (16) never matches, as channel is 0 to 15.
        if (state.part(block, part_at::kReceiveChannel) == channel) {
            playChannelMessage(state, block, message.front(), message[1], data2);
        }
    }
}

} // namespace gssynth
