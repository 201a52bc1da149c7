// Put Set-up into Song on songs whose timing tells: a conductor track shorter than the
// set-up, SMPTE time, a tempo change before the first note; each output read back by the
// MIDI library's parser.
#include "../../support/gs_reset.h"
#include "files/patch_argument.h"
#include "files/song_setup.h"
#include "midifile/track_events.h"

#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes chunk(const char (&tag)[5], const Bytes& data) {
    Bytes out(tag, tag + 4);
    const auto size = static_cast<std::uint32_t>(data.size());
    for (int shift : {24, 16, 8, 0}) {
        out.push_back(static_cast<std::uint8_t>(size >> shift));
    }
    out.insert(out.end(), data.begin(), data.end());
    return out;
}

Bytes song(std::uint16_t format, std::uint16_t division, const std::vector<Bytes>& tracks) {
    Bytes file = chunk(
        "MThd", {0, static_cast<std::uint8_t>(format), 0, static_cast<std::uint8_t>(tracks.size()),
                 static_cast<std::uint8_t>(division >> 8), static_cast<std::uint8_t>(division)});
    for (const Bytes& track : tracks) {
        const Bytes block = chunk("MTrk", track);
        file.insert(file.end(), block.begin(), block.end());
    }
    return file;
}

// Per track: "tick kind" for every channel and System Exclusive event and the end.
std::vector<std::vector<std::string>> timeline(const Bytes& file) {
    std::vector<std::vector<std::string>> tracks;
    for (std::size_t at = 14; at + 8 <= file.size();) {
        const std::size_t length = (std::size_t{file[at + 4]} << 24) | (file[at + 5] << 16) |
                                   (file[at + 6] << 8) | file[at + 7];
        const midifile::ParsedTrack parsed =
            midifile::parseTrack(std::span(file).subspan(at + 8, length));
        EXPECT_EQ(parsed.fault, midifile::TrackFault::None);
        std::vector<std::string> events;
        for (const midifile::TrackEvent& event : parsed.events) {
            if (event.kind == midifile::TrackEventKind::Channel) {
                events.push_back(std::to_string(event.tick) + " channel");
            } else if (event.kind == midifile::TrackEventKind::SysEx) {
                events.push_back(std::to_string(event.tick) + " sysex");
            }
        }
        events.push_back(std::to_string(parsed.endTick) + " end");
        tracks.push_back(events);
        at += 8 + length;
    }
    return tracks;
}

struct Case {
    const char* name;
    Bytes song;
    std::uint64_t leadInTicks;
    std::vector<std::vector<std::string>> timeline;
};

TEST(SongSetUp, TimingCases) {
    gs::PatchStore patch;
    files::defaultPatch(patch);
    // The reset and one data set: master volume 100.
    gs::lookupParam(patch, 2, 0).current[0] = 100;
    const Bytes tempo = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}; // 500000 us a beat
    const Bytes end = {0x00, 0xFF, 0x2F, 0x00};
    auto joined = [](std::initializer_list<Bytes> parts) {
        Bytes out;
        for (const Bytes& part : parts) {
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    };
    const std::vector<Case> cases = {
        // 480 a beat: 48 ticks after the reset, 24 after the data set; the conductor track's
        // end at tick 0 moves with the song, and the set-up lands before it.
        {"a conductor track shorter than the set-up",
         song(1, 480,
              {joined({tempo, end}), joined({{0x00, 0x90, 0x3C, 0x40}, {0x60, 0x3C, 0x00}, end})}),
         480,
         {{"0 sysex", "48 sysex", "480 end"}, {"480 channel", "576 channel", "576 end"}}},
        // 25 frames of 40 ticks: 1000 ticks a second; the song moves by whole frames.
        {"SMPTE time",
         song(0, 0xE728, {joined({{0x05, 0x90, 0x3C, 0x40}, end})}),
         80,
         {{"0 sysex", "50 sysex", "85 channel", "85 end"}}},
        // The tempo halves at tick 24 (1 000 000 us a beat): 24 ticks are 25 ms, the other
        // 25 ms of the reset's pause take 12 more; the data set's 25 ms take 12.
        {"a tempo change before the first note",
         song(0, 480,
              {joined({tempo,
                       {0x18, 0xFF, 0x51, 0x03, 0x0F, 0x42, 0x40},
                       {0x81, 0x70, 0x90, 0x3C, 0x40},
                       end})}),
         0,
         {{"0 sysex", "36 sysex", "264 channel", "264 end"}}},
        // At 85 us a beat from tick 10 the set-up would take far more than the 100 ticks
        // before the first note; at the starting tempo it takes 72, so the song moves by
        // one beat, which takes the tempo change past the set-up too.
        {"a fast tempo between the start and the first note",
         song(0, 480,
              {joined({{0x0A, 0xFF, 0x51, 0x03, 0x00, 0x00, 0x55},
                       {0x5A, 0x90, 0x3C, 0x40},
                       {0x60, 0x3C, 0x00},
                       end})}),
         480,
         {{"0 sysex", "48 sysex", "580 channel", "676 channel", "676 end"}}},
        // Gaps longer than a delta time holds: made by the lead-in in the second track, and
        // by a GM System On left out between two of the longest deltas.
        {"a lead-in past the longest delta",
         song(1, 480,
              {joined({{0x0A, 0x90, 0x3C, 0x40}, end}),
               joined({{0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x40}, end})}),
         480,
         {{"0 sysex", "48 sysex", "490 channel", "490 end"},
          {"268435935 channel", "268435935 end"}}},
        {"a song message left out between long deltas",
         song(0, 480,
              {joined({{0xFF, 0xFF, 0xFF, 0x7F, 0xF0, 0x05, 0x7E, 0x7F, 0x09, 0x01, 0xF7},
                       {0xFF, 0xFF, 0xFF, 0x7F, 0x90, 0x3C, 0x40},
                       end})}),
         0,
         {{"0 sysex", "48 sysex", "536870910 channel", "536870910 end"}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const files::SongSetUp result = files::putSetUpIntoSong(patch, c.song, true);
        ASSERT_EQ(result.message, 0);
        EXPECT_EQ(result.messagesPut, 2);
        EXPECT_EQ(result.leadInTicks, c.leadInTicks);
        EXPECT_EQ(timeline(result.bytes), c.timeline);
    }
}

TEST(SongSetUp, PausesArePartsOfTheCall) {
    gs::PatchStore patch;
    files::defaultPatch(patch);
    gs::lookupParam(patch, 2, 0).current[0] = 100;
    const Bytes file = song(0, 480,
                            {{0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20, 0x83, 0x60, 0x90, 0x3C,
                              0x40, 0x00, 0xFF, 0x2F, 0x00}});
    const files::SongSetUp result = files::putSetUpIntoSong(patch, file, true, {100, 50});
    EXPECT_EQ(timeline(result.bytes), (std::vector<std::vector<std::string>>{
                                          {"0 sysex", "96 sysex", "480 channel", "480 end"}}));
}

} // namespace
