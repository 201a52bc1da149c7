/*
 * Builds the MIDI engine from its port sources, opens ports by name and sends messages at the
 * module's pace. A command calls makeEngine, then openPorts, and sends data sets through
 * sendPaced; requests and answers go through the engine itself. openPorts prints its own faults,
 * while sendPaced just returns false and leaves the report to its caller.
 */
#include "module_port.h"

#include "cli_support.h"
#include "core/alsa_source.h"
#include "core/capture_source.h"
#include "core/jack_source.h"
#include "core/synth_settings.h"
#include "core/synth_source.h"

#include <algorithm>
#include <cstdlib>
#include <iostream>
#include <thread>

namespace cli {
namespace {

gssynth::GsSynthConfig synthConfig() {
    gssynth::GsSynthConfig config;
    if (const char* soundFont = std::getenv(midilib::kSoundFontEnvironmentVariable)) {
        config.soundFont = soundFont;
    }
    return config;
}

// The number is a position in the list, so it holds for the listing it was looked up in. Of two
// ports with the same name the first is found.
std::optional<unsigned> portNumber(const std::vector<std::string>& ports, const std::string& name) {
    const auto found = std::ranges::find(ports, name);
    if (found == ports.end()) {
        return std::nullopt;
    }
    return static_cast<unsigned>(found - ports.begin());
}

} // namespace

midilib::Engine makeEngine() {
    midilib::PortCatalog catalog;
    // The function itself is handed over, not its result, so the environment is read when the
    // source calls it.
    catalog.addSource(std::make_unique<midilib::SynthSource>(synthConfig));
    catalog.addSource(std::make_unique<midilib::AlsaSource>());
    catalog.addSource(std::make_unique<midilib::JackSource>());
    const char* capture = std::getenv("ZANDOR_MIDI_CAPTURE");
    catalog.addSource(std::make_unique<midilib::CaptureSource>(capture ? capture : ""));
    return midilib::Engine(std::move(catalog));
}

bool openPorts(midilib::Engine& engine, const std::string& output, const std::string& input) {
    // Both names are looked up in this one listing before anything is opened, so a wrong input
    // name does not leave the output open.
    const midilib::PortListing listing = engine.listPorts();
    if (listing.outputs.empty()) {
        fail("MIDI", "there is no output port");
        return false;
    }
    midilib::PortNumbers numbers;
    const std::string outputName = output.empty() ? listing.outputs.front() : output;
    const auto out = portNumber(listing.outputs, outputName);
    if (!out) {
        fail(outputName, "is no output port (zandor-gs ports lists them)");
        return false;
    }
    numbers.outputs = {*out};
    if (!input.empty()) {
        const auto in = portNumber(listing.inputs, input);
        if (!in) {
            fail(input, "is no input port (zandor-gs ports lists them)");
            return false;
        }
        numbers.input = *in;
    }
    const std::string config = midilib::formatConfig(numbers);
    // The || stops at the first failure, so open is not tried with a config that was refused. The
    // callback does nothing; readBlock polls takeReceived for what arrives.
    if (!engine.applyConfig(config, {config, {outputName}, input}) ||
        !engine.open([](std::uint32_t) {})) {
        fail(outputName, engine.errors().take().text);
        return false;
    }
    // A port that works with a fault, such as a synthesizer without sound, is only told.
    if (const auto notice = engine.errors().takeErrorOrNotice(); !notice.text.empty()) {
        std::cerr << "zandor-gs: " << outputName << ": " << notice.text << '\n';
    }
    return true;
}

bool sendPaced(midilib::Engine& engine, const std::vector<std::uint8_t>& message,
               std::chrono::milliseconds pause) {
    if (!engine.sendSysEx(message)) {
        return false;
    }
    if (!engine.sysExAppliesAtOnce()) {
        std::this_thread::sleep_for(pause);
    }
    return true;
}

} // namespace cli
