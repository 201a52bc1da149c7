/*
 * Turns port names into the numbered configuration the engine takes, and lets a test wait for the
 * engine's stop callback. choose() lists the ports, has configFor() look up their positions and
 * applies the text together with the names. open() passes a callback that queues each stop
 * position, and waitForStop() takes them from that queue under the same mutex. track() is
 * independent of the rig and only builds bytes.
 */
#include "jack_rig.h"

#include "core/jack_source.h"

#include <algorithm>
#include <gtest/gtest.h>

namespace midilib::test {

PortCatalog jackCatalog() {
    PortCatalog catalog;
    catalog.addSource(std::make_unique<JackSource>());
    return catalog;
}

std::string configFor(const PortListing& listing, const std::vector<std::string>& outputs,
                      const std::string& input) {
    PortNumbers numbers;
    for (const std::string& name : outputs) {
        auto found = std::find(listing.outputs.begin(), listing.outputs.end(), name);
        // A missing name marks the test as failed but does not leave the function; the number then
        // becomes the size of the listing, one past the last port.
        EXPECT_NE(found, listing.outputs.end()) << name;
        numbers.outputs.push_back(static_cast<unsigned>(found - listing.outputs.begin()));
    }
    // With no input asked for, numbers.input keeps the value PortNumbers gives it.
    if (!input.empty()) {
        auto found = std::find(listing.inputs.begin(), listing.inputs.end(), input);
        EXPECT_NE(found, listing.inputs.end()) << input;
        numbers.input = static_cast<unsigned>(found - listing.inputs.begin());
    }
    return formatConfig(numbers);
}

JackRig::JackRig() : engine(jackCatalog()) {}

void JackRig::choose(const std::vector<std::string>& outputs, const std::string& input) {
    // With the names beside the text, ports that other tests add in between cannot shift
    // the choice.
    const std::string text = configFor(engine.listPorts(), outputs, input);
    ASSERT_TRUE(engine.applyConfig(text, {text, outputs, input})) << engine.errors().peek().text;
    ASSERT_EQ(engine.chosenPorts().outputs, outputs);
    ASSERT_EQ(engine.chosenPorts().input, input);
}

bool JackRig::open() {
    return engine.open([this](std::uint32_t position) {
        std::lock_guard lock(mutex_);
        stops_.push_back(position);
        stopped_.notify_all();
    });
}

std::optional<std::uint32_t> JackRig::waitForStop(std::chrono::milliseconds timeout) {
    std::unique_lock lock(mutex_);
    // The condition is tested before sleeping, so a stop that came before this call is returned at
    // once, and a wake-up without a stop goes back to waiting.
    if (!stopped_.wait_for(lock, timeout, [this] { return !stops_.empty(); })) {
        return std::nullopt;
    }
    const std::uint32_t position = stops_.front();
    // Each call uses up one stop, the oldest, so two stops need two calls.
    stops_.erase(stops_.begin());
    return position;
}

Block track(const std::vector<TimedBytes>& events) {
    Block block;
    for (const TimedBytes& e : events) {
        Block delta;
        std::uint32_t value = e.delta;
        delta.push_back(value & 0x7F);
        // Writes the delta as a variable-length quantity, seven bits a byte with the high bit set
        // on all but the last. 200 is 0xC8: the last byte is 0x48, the remaining 1 goes in front
        // as 0x81, giving 81 48. A delta of 0 still gives one byte.
        while ((value >>= 7) != 0) {
            delta.insert(delta.begin(), static_cast<std::uint8_t>(0x80 | (value & 0x7F)));
        }
        block.insert(block.end(), delta.begin(), delta.end());
        block.insert(block.end(), e.bytes.begin(), e.bytes.end());
    }
    return block;
}

} // namespace midilib::test
