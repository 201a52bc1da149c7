// Bytes as a song or a cable carries them, cut into the whole messages the synthesizer takes.
#include "core/message_assembler.h"

#include <gtest/gtest.h>

namespace midilib {
namespace {

using Block = std::vector<std::uint8_t>;

// The calls are fed one after another to the same assembler, and the expected messages are those
// of all the calls together.
struct Case {
    const char* what;
    std::vector<Block> calls;
    std::vector<Block> messages;
};

std::vector<Block> assemble(const std::vector<Block>& calls) {
    // One assembler serves a whole case, so an unfinished message or running status carries over
    // from call to call but never into the next case.
    MessageAssembler assembler;
    std::vector<Block> messages;
    for (const Block& call : calls) {
        assembler.feed(call, [&](Bytes m) { messages.emplace_back(m.begin(), m.end()); });
    }
    return messages;
}

// In the running status case the second call holds only 60, 0 and still becomes 90 60 0, as the
// status is remembered between calls. The real-time byte F8 comes out ahead of the System
// Exclusive around it, because that one is complete only at its F7. After F0 F7 the bytes 61, 0
// have no status left and vanish.
const Case kCases[] = {
    {"whole messages pass as they are",
     {{0x90, 60, 100}, {0xC1, 5}, {0xF0, 0x41, 0x10, 0xF7}},
     {{0x90, 60, 100}, {0xC1, 5}, {0xF0, 0x41, 0x10, 0xF7}}},
    {"running status is expanded",
     {{0x90, 60, 100, 64, 100}, {60, 0}},
     {{0x90, 60, 100}, {0x90, 64, 100}, {0x90, 60, 0}}},
    {"running status of a one-byte message", {{0xD2, 10, 20}}, {{0xD2, 10}, {0xD2, 20}}},
    {"a message split over calls", {{0xB0}, {7}, {90}}, {{0xB0, 7, 90}}},
    {"System Exclusive in a packet and its continuation",
     {{0xF0, 0x41, 0x10}, {0x42, 0x12, 0xF7}},
     {{0xF0, 0x41, 0x10, 0x42, 0x12, 0xF7}}},
    {"a real-time byte inside System Exclusive",
     {{0xF0, 0x41, 0xF8, 0x10, 0xF7}},
     {{0xF8}, {0xF0, 0x41, 0x10, 0xF7}}},
    {"System Exclusive cancels running status",
     {{0x90, 60, 100, 0xF0, 0xF7, 61, 0}},
     {{0x90, 60, 100}, {0xF0, 0xF7}}},
    {"a status byte drops an unfinished System Exclusive",
     {{0xF0, 0x41, 0x90, 60, 100, 0xF7}},
     {{0x90, 60, 100}}},
    {"data bytes without a status are dropped", {{60, 100, 0x80, 60, 0}}, {{0x80, 60, 0}}},
    {"an unfinished message gives way to the next status",
     {{0x90, 60, 0xB0, 64, 0}},
     {{0xB0, 64, 0}}},
};

TEST(MessageAssembler, CutsBytesIntoWholeMessages) {
    for (const Case& c : kCases) {
        EXPECT_EQ(assemble(c.calls), c.messages) << c.what;
    }
}

TEST(MessageAssembler, EventsOfWholeMessagesKeepNoRunningStatus) {
    MessageAssembler assembler;
    std::vector<Block> messages;
    const auto keep = [&](Bytes m) { messages.emplace_back(m.begin(), m.end()); };
    // The first event yields two notes, the second from running status. 62, 100 is dropped because
    // that status ended with its event. F0 41 and 10 42 form an open System Exclusive, which the
    // note 90 63 100 breaks off, so 11 12 and the late F7 belong to nothing.
    for (const Block& event : std::vector<Block>{{0x90, 60, 100, 61, 100},
                                                 {62, 100},
                                                 {0xF0, 0x41},
                                                 {0x10, 0x42},
                                                 {0x90, 63, 100},
                                                 {0x11, 0x12},
                                                 {0xF7}}) {
        assembler.feedEvent(event, keep);
    }
    EXPECT_EQ(messages, (std::vector<Block>{{0x90, 60, 100}, {0x90, 61, 100}, {0x90, 63, 100}}))
        << "running status inside an event only; a note ends the open System Exclusive";
}

TEST(MessageAssembler, DropsSystemExclusiveThatNeverEnds) {
    MessageAssembler assembler;
    std::vector<Block> messages;
    const auto keep = [&](Bytes m) { messages.emplace_back(m.begin(), m.end()); };
    // 0x11 is a data byte, so no packet can end the message or start another.
    const Block packet(1024, 0x11);
    assembler.feed(Block{0xF0}, keep);
    // Sending three times the limit makes sure it is passed well before the end byte arrives.
    for (std::size_t sent = 0; sent < 3 * MessageAssembler::kMaxSysExLength;
         sent += packet.size()) {
        assembler.feed(packet, keep);
    }
    // The F7 closes a message already given up and must bring out nothing. The note and the short
    // System Exclusive after it show that the assembler works normally again.
    assembler.feed(Block{0xF7, 0x90, 60, 100, 0xF0, 0x41, 0xF7}, keep);
    EXPECT_EQ(messages, (std::vector<Block>{{0x90, 60, 100}, {0xF0, 0x41, 0xF7}}));
}

} // namespace
} // namespace midilib
