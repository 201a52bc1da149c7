// The "MIDI Configure" dialog: 0 or 1 input port and output ports in order.
#pragma once

#include "core/port_config.h"

#include <optional>

namespace midilib {

// Shows the ports of the listing with the current choice marked, and returns the new
// choice (its configuration text and the names of its ports), or nothing for Cancel.
// At most kMaxOutputPorts outputs can be chosen, each once.
std::optional<PortNames> chooseConfiguration(const PortListing& listing, const PortNames& current);

} // namespace midilib
