/*
 * Turns configuration text into port numbers and back, and settles which listed ports a
 * configuration means. parseConfig is all or nothing, so one malformed number rejects the whole
 * text. choosePorts takes the parsed numbers together with the text they came from, because that
 * text decides whether the saved names count. It passes what it settled on through formatConfig,
 * so its result describes the current listing.
 */
#include "core/port_config.h"

#include <charconv>

namespace midilib {

namespace {

// The whole text must be digits: "12" gives 12, while "12x" stops short of the end and "+1" or "
// 1" does not start. The upper limit lets 65535 through, which parseConfig needs for kNoInput.
std::optional<unsigned> parseNumber(std::string_view text) {
    unsigned value = 0;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end || value > 65535) {
        return std::nullopt;
    }
    return value;
}

} // namespace

std::optional<PortNumbers> parseConfig(std::string_view text) {
    if (text.size() > kMaxConfigLength || text.empty() || text.front() != 'D') {
        return std::nullopt;
    }
    const auto comma = text.find(',');
    if (comma == std::string_view::npos) {
        return std::nullopt;
    }
    PortNumbers numbers;
    const auto input = parseNumber(text.substr(comma + 1));
    if (!input) {
        return std::nullopt;
    }
    numbers.input = *input;
    // The comma is at index 1 or later because the text starts with 'D'. "D,65535" leaves nothing
    // here, which is valid and means no outputs.
    std::string_view outputs = text.substr(1, comma - 1);
    while (!outputs.empty()) {
        const auto plus = outputs.find('+');
        const auto number = parseNumber(outputs.substr(0, plus));
        if (!number) {
            return std::nullopt;
        }
        numbers.outputs.push_back(*number);
        outputs = plus == std::string_view::npos ? std::string_view() : outputs.substr(plus + 1);
        // After a trailing plus, as in "D0+,65535", the rest is empty and the loop would end as if
        // the list were complete.
        if (plus != std::string_view::npos && outputs.empty()) {
            return std::nullopt;
        }
    }
    return numbers;
}

std::string formatConfig(const PortNumbers& numbers) {
    std::string text = "D";
    for (std::size_t i = 0; i < numbers.outputs.size(); ++i) {
        if (i > 0) {
            text += '+';
        }
        text += std::to_string(numbers.outputs[i]);
    }
    text += ',' + std::to_string(numbers.input);
    return text.size() <= kMaxConfigLength ? text : std::string();
}

PortChoice choosePorts(const PortNumbers& wanted, const PortNames& saved,
                       std::string_view wantedText, const PortListing& listing) {
    // The texts are compared character by character, so "D00,65535" does not bring back names
    // saved with "D0,65535", though both parse alike.
    const bool namesApply = !saved.config.empty() && saved.config == wantedText;
    PortChoice choice;
    const std::size_t count = std::min(wanted.outputs.size(), kMaxOutputPorts);
    for (std::size_t i = 0; i < count; ++i) {
        // Saved names pair with outputs by position. Once a name applies, failing to find it drops
        // the output, with no fallback to the number.
        const bool named = namesApply && i < saved.outputs.size() && !saved.outputs[i].empty();
        std::optional<std::size_t> found;
        if (named) {
            found = findPortByName(listing.outputs, saved.outputs[i]);
        } else if (wanted.outputs[i] < listing.outputs.size()) {
            found = wanted.outputs[i];
        }
        if (found) {
            choice.numbers.outputs.push_back(static_cast<unsigned>(*found));
            // The name comes from the listing, since findPortByName may have matched a saved name
            // whose ALSA numbers have changed.
            choice.names.outputs.push_back(listing.outputs[*found]);
        }
    }
    if (wanted.input != kNoInput) {
        std::optional<std::size_t> found;
        if (namesApply && !saved.input.empty()) {
            found = findPortByName(listing.inputs, saved.input);
        } else if (wanted.input < listing.inputs.size()) {
            found = wanted.input;
        }
        if (found) {
            choice.numbers.input = static_cast<unsigned>(*found);
            choice.names.input = listing.inputs[*found];
        }
    }
    choice.names.config = formatConfig(choice.numbers);
    return choice;
}

} // namespace midilib
