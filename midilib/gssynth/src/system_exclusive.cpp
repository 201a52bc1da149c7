/*
 * Sorts complete System Exclusive messages into GS data sets and two universal kinds. Universal
 * master volume ends in writeGs like a data set, as a one-byte write to 40 00 04, so both ways of
 * setting the volume share one path.
 */
#include "system_exclusive.h"

#include "gs_address_map.h"
#include "gsproto/gs_frame.h"
#include "gsproto/gs_parse.h"

#include <algorithm>
#include <initializer_list>

namespace gssynth {
namespace {

constexpr std::uint8_t kUniversalNonRealTime = 0x7E;
constexpr std::uint8_t kUniversalRealTime = 0x7F;

void dataSet(SynthState& state, const gsproto::GsMessage& message) {
    if (message.command == gsproto::kDataSet1 && message.deviceId == state.deviceId &&
        message.checksumGood) {
        writeGs(state, message.address.high, message.address.middle, message.address.low,
                message.body);
    }
}

void universal(SynthState& state, std::span<const std::uint8_t> message) {
    const auto is = [&](std::initializer_list<std::uint8_t> tail) {
        // The four bytes around `tail` are F0, the ID, the device byte and F7, which makes GM
        // System On 2 + 4 = 6 bytes. The size is tested first so that std::equal stays inside the
        // message.
        return message.size() == tail.size() + 4 &&
               std::equal(tail.begin(), tail.end(), message.begin() + 3);
    };
    if (message[1] == kUniversalNonRealTime && is({0x09, 0x01})) {
        resetModule(state); // GM System On
        return;
    }
    if (message[1] == kUniversalRealTime && message.size() == 8 && message[3] == 0x04 &&
        message[4] == 0x01) {
        // The volume comes low seven bits first; only the high seven, in message[6], are used.
        const std::uint8_t volume[] = {message[6]};
        writeGs(state, 0x40, 0x00, 0x04, volume);
    }
}

} // namespace

void playSystemExclusive(SynthState& state, std::span<const std::uint8_t> message) {
    // The size test must stay first: front() and back() need a non-empty span.
    if (message.size() < 5 || message.front() != 0xF0 || message.back() != 0xF7) {
        return;
    }
    if (const auto gs = gsproto::parseGsMessage(message)) {
        dataSet(state, *gs);
    } else if (message[1] == kUniversalNonRealTime || message[1] == kUniversalRealTime) {
        universal(state, message);
    }
}

} // namespace gssynth
