/*
 * Joins the ports of several sources into one list and opens a port at the first source that has
 * its name. Sources are asked in the order they were added, which also decides between two that
 * share a name. findPortByName searches such a list in two passes, the exact name before the
 * looser match.
 */
#include "core/port_catalog.h"

#include <algorithm>
#include <regex>

namespace midilib {

void PortCatalog::addSource(std::unique_ptr<PortSource> source) {
    sources_.push_back(std::move(source));
}

PortListing PortCatalog::list() {
    PortListing listing;
    for (auto& source : sources_) {
        auto outputs = source->outputNames();
        listing.outputs.insert(listing.outputs.end(), outputs.begin(), outputs.end());
        auto inputs = source->inputNames();
        listing.inputs.insert(listing.inputs.end(), inputs.begin(), inputs.end());
    }
    return listing;
}

namespace {

bool contains(const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

std::string withoutAlsaAddress(const std::string& name) {
    // Takes off a space and two numbers with a colon at the very end: "Synth 20:0" becomes
    // "Synth". The numbers can differ the next time a device is connected.
    static const std::regex address(R"( [0-9]+:[0-9]+$)");
    return std::regex_replace(name, address, "");
}

} // namespace

std::unique_ptr<OutputPort> PortCatalog::openOutput(const std::string& name) {
    for (auto& source : sources_) {
        // The names are fetched anew for each open, so a port that has gone since list() ends in
        // the PortError below.
        if (contains(source->outputNames(), name)) {
            return source->openOutput(name);
        }
    }
    throw PortError("the port is not available (unplugged, or its program has ended)");
}

std::unique_ptr<InputPort> PortCatalog::openInput(const std::string& name, InputHandler handler) {
    for (auto& source : sources_) {
        if (contains(source->inputNames(), name)) {
            return source->openInput(name, std::move(handler));
        }
    }
    throw PortError("the port is not available (unplugged, or its program has ended)");
}

std::optional<std::size_t> findPortByName(const std::vector<std::string>& names,
                                          const std::string& wanted) {
    if (wanted.empty()) {
        return std::nullopt;
    }
    // With "Synth 20:0" and "Synth 24:0" listed, a wanted "Synth 24:0" gives 1 here; the looser
    // pass alone would give 0.
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (names[i] == wanted) {
            return i;
        }
    }
    const std::string bare = withoutAlsaAddress(wanted);
    for (std::size_t i = 0; i < names.size(); ++i) {
        if (withoutAlsaAddress(names[i]) == bare) {
            return i;
        }
    }
    return std::nullopt;
}

} // namespace midilib
