// All ports of all sources, in one numbered list for outputs and one for inputs.
#pragma once

#include "core/ports.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace midilib {

struct PortListing {
    std::vector<std::string> outputs;
    std::vector<std::string> inputs;
};

class PortCatalog {
public:
    void addSource(std::unique_ptr<PortSource> source);
    PortListing list();
    // Throw PortError when no source has the port or it cannot be opened.
    std::unique_ptr<OutputPort> openOutput(const std::string& name);
    std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler);

private:
    std::vector<std::unique_ptr<PortSource>> sources_;
};

// Finds a port again by name. ALSA names end in the client and port numbers ("... 20:0"),
// which change when a device is plugged in again, so a second pass ignores them.
std::optional<std::size_t> findPortByName(const std::vector<std::string>& names,
                                          const std::string& wanted);

} // namespace midilib
