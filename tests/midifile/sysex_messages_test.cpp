// System Exclusive packets joined into the messages that reach the wire.
#include "midifile/sysex_messages.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

midifile::TrackSysEx messagesOf(const Bytes& block) {
    const midifile::ParsedTrack track = midifile::parseTrack(block);
    EXPECT_EQ(track.fault, midifile::TrackFault::None);
    return midifile::sysExMessages(block, track);
}

TEST(SysExMessages, PacketsJoinIntoWholeMessages) {
    // A whole F0 message; one in an F0 packet and two F7 packets; an F7 escape of a
    // real-time byte between messages, which is no message; notes in running status.
    const Bytes block = {0x00, 0xF0, 0x03, 0x7E, 0x01, 0xF7,       //
                         0x00, 0xF0, 0x02, 0x41, 0x10,             //
                         0x05, 0xF7, 0x02, 0x42, 0x12,             //
                         0x05, 0xF7, 0x02, 0x66, 0xF7,             //
                         0x00, 0xF7, 0x01, 0xFA,                   //
                         0x00, 0x90, 0x3C, 0x40, 0x10, 0x3C, 0x00, //
                         0x00, 0xFF, 0x2F, 0x00};
    const midifile::TrackSysEx sysEx = messagesOf(block);
    ASSERT_EQ(sysEx.fault, midifile::SysExFault::None);
    ASSERT_EQ(sysEx.messages.size(), 2u);
    EXPECT_EQ(sysEx.messages[0].bytes, (Bytes{0xF0, 0x7E, 0x01, 0xF7}));
    EXPECT_EQ(sysEx.messages[1].bytes, (Bytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0x66, 0xF7}));
    EXPECT_EQ(sysEx.messages[1].tick, 0u) << "the tick of the packet that began it";
}

TEST(SysExMessages, BrokenMessages) {
    struct Case {
        const char* what;
        Bytes block;
        midifile::SysExFault fault;
        std::size_t whole; // messages complete before the fault
    };
    const Case cases[] = {
        {"a status byte inside",
         {0x00, 0xF0, 0x03, 0x41, 0x90, 0xF7},
         midifile::SysExFault::CutShort,
         0},
        {"F7 before the packet ends",
         {0x00, 0xF0, 0x03, 0x41, 0xF7, 0x10},
         midifile::SysExFault::CutShort,
         0},
        {"a new message before the end",
         {0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x00, 0xF0, 0x01, 0x41, 0x00, 0xF0, 0x01, 0xF7},
         midifile::SysExFault::CutShort,
         1},
        {"the track ends first",
         {0x00, 0xF0, 0x02, 0x41, 0x10},
         midifile::SysExFault::WithoutEnd,
         0},
    };
    for (const Case& c : cases) {
        const midifile::TrackSysEx sysEx = messagesOf(c.block);
        EXPECT_EQ(sysEx.fault, c.fault) << c.what;
        EXPECT_EQ(sysEx.messages.size(), c.whole) << c.what;
    }
}

} // namespace
