// The events of a track as they stand: their ticks, kinds and bytes, running status and
// meta events of every kind included, and blocks that parseTrack refuses.
#include "midifile/raw_events.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// "tick kind status/type [bytes after the delta]" per event.
std::vector<std::string> walk(const Bytes& block) {
    // A refused block gives one line and no events, so a case cannot pass on the part before the
    // damage.
    const auto events = midifile::rawEvents(block);
    if (!events) {
        return {"refused"};
    }
    std::vector<std::string> lines;
    for (const midifile::RawEvent& event : *events) {
        // Indexed by the numeric value of the kind, so the names must stand in the order of the
        // enumerators.
        static const char* kinds[] = {"channel", "sysex", "escape", "meta"};
        std::string line =
            std::to_string(event.tick) + " " + kinds[static_cast<int>(event.kind)] + " " +
            std::to_string(event.kind == midifile::RawEventKind::Meta ? event.metaType
                                                                      : event.status) +
            " [";
        // begin and end are positions in the block, with end not included. Under running status
        // the bytes hold no status, though the event still reports it.
        for (std::uint32_t i = event.begin; i < event.end; ++i) {
            line += (i == event.begin ? "" : " ") + std::to_string(block[i]);
        }
        lines.push_back(line + "]" + (midifile::isNoteOn(event, block) ? " note-on" : ""));
    }
    return lines;
}

TEST(RawEvents, Cases) {
    struct Case {
        const char* name;
        Bytes block;
        std::vector<std::string> lines;
    };
    // Ticks add up the deltas: 0x10 gives 16, and 0x81, 0x00 gives 128. In the first case status
    // 144 outlives the meta event, so the bare 60, 0 is still a channel event, but its zero
    // velocity keeps it from being a note-on. A sysex or escape event prints 0 as its status,
    // while F0 or F7 stays visible as its first byte.
    const std::vector<Case> cases = {
        {"running status across a meta event, a note-off as a zero note-on",
         {0x00, 0x90, 60, 64, 0x10, 0xFF, 0x01, 0x01, 'x', 0x00, 60, 0, 0x00, 0xFF, 0x2F, 0x00},
         {"0 channel 144 [144 60 64] note-on", "16 meta 1 [255 1 1 120]", "16 channel 144 [60 0]",
          "16 meta 47 [255 47 0]"}},
        {"System Exclusive in both forms and a two-byte channel message",
         {0x00, 0xF0, 0x02, 0x7E, 0xF7, 0x81, 0x00, 0xF7, 0x01, 0xF8, 0x00, 0xC3, 0x05, 0x00, 0xFF,
          0x2F, 0x00},
         {"0 sysex 0 [240 2 126 247]", "128 escape 0 [247 1 248]", "128 channel 195 [195 5]",
          "128 meta 47 [255 47 0]"}},
        {"nothing after the end of the track is walked",
         {0x00, 0xFF, 0x2F, 0x00, 0x00, 0x90, 60, 64},
         {"0 meta 47 [255 47 0]"}},
        {"a data byte without a status", {0x00, 60, 64}, {"refused"}},
        {"a length past the block", {0x00, 0xFF, 0x03, 0x05, 'a'}, {"refused"}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(walk(c.block), c.lines) << c.name;
    }
}

} // namespace
