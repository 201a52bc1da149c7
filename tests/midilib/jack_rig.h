// The library's engine on the JACK ports of the test server, and small song builders.
#pragma once

#include "core/engine.h"
#include "jack_peer.h"

#include <condition_variable>
#include <mutex>
#include <optional>

namespace midilib::test {

using Block = std::vector<std::uint8_t>;

class JackRig {
public:
    JackRig();
    // Chooses the outputs and the input by name; the test fails when one is missing.
    void choose(const std::vector<std::string>& outputs, const std::string& input = "");
    bool open();
    std::optional<std::uint32_t> waitForStop(std::chrono::milliseconds timeout);

    Engine engine;

private:
    std::mutex mutex_;
    std::condition_variable stopped_;
    std::vector<std::uint32_t> stops_;
};

PortCatalog jackCatalog();
std::string configFor(const PortListing& listing, const std::vector<std::string>& outputs,
                      const std::string& input);

// A track block from events written as delta time and bytes.
struct TimedBytes {
    std::uint32_t delta;
    Block bytes;
};
Block track(const std::vector<TimedBytes>& events);

} // namespace midilib::test
