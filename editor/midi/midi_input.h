// What the library has received, taken on the program's thread when its notice arrives
// and handed to whoever listens: Read from Module while it reads.
#pragma once

#include "platform/types.h"

#include <cstdint>
#include <span>

namespace midi {

using InputListener = void (*)(std::span<const std::uint8_t> message);

struct MidiInputState {
    InputListener reader = nullptr;
};

inline MidiInputState midiInput;

// Takes every message waiting in the library; each goes to the listeners.
void takeReceivedMessages();

} // namespace midi
