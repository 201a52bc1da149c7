// The configuration text: "D" and the output port numbers joined by '+', a comma, then the
// input port number, 65535 for none ("D0,65535": the first output, no input). Numbers
// change when ports come and go, so the names of the chosen ports are kept beside the
// text and win over the numbers as long as the text is the one they were saved with.
#pragma once

#include "core/port_catalog.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace midilib {

inline constexpr std::size_t kMaxConfigLength = 79;
inline constexpr std::size_t kMaxOutputPorts = 16;
inline constexpr unsigned kNoInput = 65535;
inline constexpr const char* kDefaultConfig = "D0,65535";

struct PortNumbers {
    std::vector<unsigned> outputs;
    unsigned input = kNoInput;
};

std::optional<PortNumbers> parseConfig(std::string_view text);
// Empty when the text would be longer than kMaxConfigLength.
std::string formatConfig(const PortNumbers& numbers);

// The chosen ports by name, and the configuration text they belong to.
struct PortNames {
    std::string config;
    std::vector<std::string> outputs;
    std::string input;
};

struct PortChoice {
    PortNumbers numbers; // in the current listing
    PortNames names;     // names.config is the text of numbers
};

// A saved name is looked for by name only (its number may now be another port); ports
// without a saved name are taken by number. Ports not found are left out. Outputs past the
// sixteenth are ignored.
PortChoice choosePorts(const PortNumbers& wanted, const PortNames& saved,
                       std::string_view wantedText, const PortListing& listing);

} // namespace midilib
