// The MIDI library's engine as zandor-gs uses it: the ports by name, one output for System
// Exclusive and an optional input, and the module's pauses after each message.
#pragma once

#include "core/engine.h"

#include <chrono>
#include <optional>
#include <string>

namespace cli {

// After the GS reset and after each other data set, unless the port applies messages at
// once.
struct ModulePauses {
    std::chrono::milliseconds afterReset{50};
    std::chrono::milliseconds afterDataSet{25};
};

midilib::Engine makeEngine();

// Opens `output` (the first output when empty) and `input` (none when empty). False, with
// the fault reported, when a port is not there or does not open.
bool openPorts(midilib::Engine& engine, const std::string& output, const std::string& input);

// Sends one complete message and waits out `pause` unless the port needs none.
bool sendPaced(midilib::Engine& engine, const std::vector<std::uint8_t>& message,
               std::chrono::milliseconds pause);

} // namespace cli
