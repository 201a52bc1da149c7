/*
 * Checks the framing of one message, picks a handler by its header bytes, and turns what it
 * recognises into writes to the GS address map or a module reset. Whatever fails a check is
 * dropped without a report.
 */
#include "system_exclusive.h"

#include "gs_address_map.h"

#include <algorithm>
#include <initializer_list>
#include <numeric>

namespace gssynth {
namespace {

constexpr std::uint8_t kRoland = 0x41;
constexpr std::uint8_t kGsModel = 0x42;
constexpr std::uint8_t kDataSet = 0x12;
constexpr std::uint8_t kUniversalNonRealTime = 0x7E;
constexpr std::uint8_t kUniversalRealTime = 0x7F;

// F0 41 dev 42 12, three address bytes, data, checksum, F7.
void dataSet(SynthState& state, std::span<const std::uint8_t> message) {
    // Bytes besides the data: five of header, three of address, checksum and F7. Asking for one
    // data byte more keeps the fixed indices and subspans below in range.
    constexpr std::size_t kFrame = 10;
    if (message.size() < kFrame + 1 || message[2] != state.deviceId) {
        return;
    }
    // Address, data and checksum must sum to a multiple of 128: for 40 00 7F 00 41 the sum is 64 +
    // 127 + 65 = 256.
    const auto summed = message.subspan(5, message.size() - 6);
    if (std::any_of(summed.begin(), summed.end(), [](std::uint8_t b) { return b > 0x7F; }) ||
        std::accumulate(summed.begin(), summed.end(), 0) % 128 != 0) {
        return;
    }
    const auto data = message.subspan(8, message.size() - kFrame);
    writeGs(state, message[5], message[6], message[7], data);
}

void universal(SynthState& state, std::span<const std::uint8_t> message) {
    // Compares the bytes between the device ID and F7; the ID itself is not looked at.
    const auto is = [&](std::initializer_list<std::uint8_t> tail) {
        return message.size() == tail.size() + 4 &&
               std::equal(tail.begin(), tail.end(), message.begin() + 3);
    };
    if (message[1] == kUniversalNonRealTime && is({0x09, 0x01})) {
        resetModule(state); // GM System On
        return;
    }
    if (message[1] == kUniversalRealTime && message.size() == 8 && message[3] == 0x04 &&
        message[4] == 0x01) {
        // The volume comes low byte first; only the high seven bits are used.
        const std::uint8_t volume[] = {message[6]};
        writeGs(state, 0x40, 0x00, 0x04, volume);
    }
}

} // namespace

void playSystemExclusive(SynthState& state, std::span<const std::uint8_t> message) {
    if (message.size() < 5 || message.front() != 0xF0 || message.back() != 0xF7) {
        return;
    }
    if (message[1] == kRoland && message[3] == kGsModel && message[4] == kDataSet) {
        dataSet(state, message);
    } else if (message[1] == kUniversalNonRealTime || message[1] == kUniversalRealTime) {
        universal(state, message);
    }
}

} // namespace gssynth
