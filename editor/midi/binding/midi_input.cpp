#include "midi/binding/midi_input.h"

#include "midi/binding/midi_state.h"
#include "midi/binding/midi_traffic.h"
#include "midi/binding/midilib_entries.h"

#include <array>

namespace midi {
namespace {

// Longer than any answer of a GS module to a data request; a longer message is passed over.
constexpr std::size_t kLongestMessage = 512;

} // namespace

void takeReceivedMessages() {
    if (midiState().midiEnabled == 0 || midiLib.takeReceived == nullptr) {
        return;
    }
    std::array<BYTE, kLongestMessage> buffer{};
    for (WORD length = midiLib.takeReceived(buffer.data(), buffer.size()); length != 0;
         length = midiLib.takeReceived(buffer.data(), buffer.size())) {
        if (length > buffer.size()) {
            continue; // nothing the editor listens for is this long
        }
        const std::span<const std::uint8_t> message(buffer.data(), length);
        noteTraffic(kInputPort, message);
        if (midiState().reader != nullptr) {
            midiState().reader(message);
        }
    }
}

} // namespace midi
