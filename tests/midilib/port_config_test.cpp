/*
 * Tests how a configuration text such as "D2+0,0" is read, written and turned into ports. The
 * outputs stand after the D and the input after the comma, as positions in a port listing. Because
 * those positions shift when devices come and go, choosePorts also takes the names saved with an
 * earlier text and returns the ports found, with a text that fits the current listing. The cases
 * run from the text alone to choices made against two listings of the same devices in a different
 * order.
 */
#include "core/port_config.h"

#include <gtest/gtest.h>

namespace midilib {
namespace {

TEST(PortConfig, TextRoundTrip) {
    // The order of the outputs is kept, "D0+2+1" is not sorted, and "D,65535" with no output at
    // all is valid; 65535 stands for no input.
    for (const char* text : {"D0,65535", "D3,1", "D0+2+1,0", "D,65535"}) {
        auto numbers = parseConfig(text);
        ASSERT_TRUE(numbers) << text;
        EXPECT_EQ(formatConfig(*numbers), text);
    }
    const auto first = parseConfig("D0,65535");
    EXPECT_EQ(first->outputs, std::vector<unsigned>{0});
    EXPECT_EQ(first->input, kNoInput);
}

TEST(PortConfig, RefusesTextsItCannotRead) {
    // Both parts are required, a plus sign needs a number after it, and 65536 is one more than
    // fits in 16 bits.
    for (const char* text : {"", "0,65535", "D0", "D0,", "Dx,1", "D0+,1", "D0,65536", "D-1,2"}) {
        EXPECT_FALSE(parseConfig(text)) << text;
    }
    // This text has 81 characters, beyond the 79 that the next test sets as the limit.
    EXPECT_FALSE(parseConfig("D0," + std::string(78, '1')));
}

// The letter, 16 numbers of five digits and 15 plus signs make 96 characters before the input is
// added. The result is empty rather than cut short, since a cut text could name a wrong port.
TEST(PortConfig, NeverFormatsMoreThan79Characters) {
    PortNumbers many;
    many.outputs.assign(16, 60000);
    EXPECT_EQ(formatConfig(many), "");
}

const PortListing before{{"synth:in", "Midi Through:Port-0 14:0", "SC-55:MIDI 1 20:0"},
                         {"keys:out", "Midi Through:Port-0 14:0"}};
// The SC-55 was plugged in again: it has another client number and comes first now.
const PortListing after{{"SC-55:MIDI 1 24:0", "synth:in", "Midi Through:Port-0 14:0"},
                        {"Midi Through:Port-0 14:0", "keys:out"}};

TEST(PortConfig, DefaultIsTheFirstOutputAndNoInput) {
    const auto choice = choosePorts(*parseConfig(kDefaultConfig), {}, kDefaultConfig, before);
    EXPECT_EQ(choice.names.outputs, std::vector<std::string>{"synth:in"});
    EXPECT_EQ(choice.names.input, "");
    EXPECT_EQ(choice.names.config, kDefaultConfig);
}

TEST(PortConfig, PortsAreFoundAgainByNameWhenTheirNumbersChange) {
    const auto chosen = choosePorts(*parseConfig("D2+0,0"), {}, "D2+0,0", before);
    EXPECT_EQ(chosen.names.outputs, (std::vector<std::string>{"SC-55:MIDI 1 20:0", "synth:in"}));
    // The saved names were stored with this same text, so they win over its numbers. "SC-55:MIDI 1
    // 20:0" must match "SC-55:MIDI 1 24:0", so the client number at the end cannot count.
    const auto again = choosePorts(*parseConfig("D2+0,0"), chosen.names, "D2+0,0", after);
    EXPECT_EQ(again.names.outputs, (std::vector<std::string>{"SC-55:MIDI 1 24:0", "synth:in"}));
    EXPECT_EQ(again.names.input, "keys:out");
    EXPECT_EQ(again.names.config, "D0+1,1") << "the text follows the new numbers";
}

// The names were saved for "D2,65535" and the text is now "D1,65535", so they are out of date and
// the number decides.
TEST(PortConfig, ANewTextWinsOverTheNamesOfAnOldOne) {
    const auto chosen = choosePorts(*parseConfig("D2,65535"), {}, "D2,65535", before);
    const auto changed = choosePorts(*parseConfig("D1,65535"), chosen.names, "D1,65535", before);
    EXPECT_EQ(changed.names.outputs, std::vector<std::string>{"Midi Through:Port-0 14:0"});
}

// "gone:in" had number 0, which now belongs to "synth:in". Falling back to the number would choose
// that port twice; instead one output remains and the text shrinks to "D0,65535".
TEST(PortConfig, AMissingNamedPortIsLeftOutNotReplacedByAnother) {
    PortNames saved{"D0+1,65535", {"gone:in", "synth:in"}, ""};
    const auto choice = choosePorts(*parseConfig("D0+1,65535"), saved, "D0+1,65535", before);
    EXPECT_EQ(choice.names.outputs, std::vector<std::string>{"synth:in"});
    EXPECT_EQ(choice.names.config, "D0,65535");
}

// All 20 ports exist and are asked for, so the limit alone brings the choice down to 16.
TEST(PortConfig, AtMostSixteenOutputs) {
    PortListing many;
    for (int i = 0; i < 20; ++i) {
        many.outputs.push_back("port" + std::to_string(i));
    }
    std::string text = "D0";
    for (int i = 1; i < 20; ++i) {
        text += "+" + std::to_string(i);
    }
    text += ",65535";
    const auto choice = choosePorts(*parseConfig(text), {}, text, many);
    EXPECT_EQ(choice.names.outputs.size(), 16u);
}

} // namespace
} // namespace midilib
