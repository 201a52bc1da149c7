// Songs played by the library's sequencer to a real JACK server.
#include "jack_rig.h"

#include <gtest/gtest.h>
#include <thread>

namespace midilib::test {
namespace {

using namespace std::chrono_literals;

// The three data bytes are microseconds per quarter note: 0x07A120 is 500000, which is 120
// quarters a minute.
const Block kTempo120 = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
const Block kEnd = {0xFF, 0x2F, 0x00};
// Two JACK periods of the test server (128 frames at 48 kHz) and the machine's scheduling.
constexpr double kToleranceMicros = 6000;

// The module is declared before the rig, so its port exists when the constructor chooses it, and
// the rig is destroyed first, while that port is still there.
struct Player {
    JackPeer module{uniqueName("module")};
    JackRig rig;
    std::vector<Block> tracks;

    explicit Player(std::vector<Block> songTracks) : tracks(std::move(songTracks)) {
        rig.choose({module.inputName()});
        EXPECT_TRUE(rig.open());
    }

    // Songs run at 96 ticks a quarter, the unit of the deltas and stop positions in these tests. A
    // start beat of 0 leaves setStartBeat() uncalled.
    bool play(std::uint16_t startBeat = 0) {
        rig.engine.beginSong(96);
        if (startBeat != 0) {
            rig.engine.setStartBeat(startBeat);
        }
        for (unsigned i = 0; i < tracks.size(); ++i) {
            rig.engine.addTrack(i, tracks[i]);
        }
        return rig.engine.play();
    }
};

TEST(JackPlayer, ASongPlaysToItsEndOnTimeAndReportsItsEnd) {
    // The second tempo, 0x03D090, is 250000 microseconds and takes effect at tick 96.
    const Block conductor = track({{0, kTempo120},
                                   {96, {0xFF, 0x51, 0x03, 0x03, 0xD0, 0x90}},
                                   {96, kEnd}}); // 250 ms a quarter from beat 1
    // Deltas add up to ticks 0, 0, 48, 96, 144, 192 and 192. In a track a System Exclusive message
    // carries its length after 0xF0, here 9 and 10 bytes counting the 0xF7; the module must
    // receive it without that length.
    const Block notes =
        track({{0, {0x90, 60, 100}},
               {0,
                {0xF0, 0x09, 0x41, 0x10, 0x42, 0x11, 0x40, 0x00, 0x00, 0x00,
                 0xF7}}, // a data request, kept from the module
               {48, {0x80, 60, 0}},
               {48, {0xF0, 0x0A, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7}},
               {48, {0x90, 62, 100}},
               {48, {0x80, 62, 0}},
               {0, kEnd}});
    Player player({conductor, notes});
    ASSERT_TRUE(player.play()) << player.rig.engine.errors().peek().text;
    EXPECT_TRUE(player.rig.engine.playing());
    const auto position = player.rig.waitForStop(3s);
    ASSERT_TRUE(position);
    // The later of the two track ends: the conductor ends at tick 96, the notes at 4 * 48 = 192.
    EXPECT_EQ(*position, 192u);
    EXPECT_FALSE(player.rig.engine.playing());
    player.rig.engine.acknowledgeStop();

    ASSERT_TRUE(player.module.waitFor(5, 1s)) << "the last note-off";
    const auto got = player.module.received();
    // The track holds six messages besides its end, and the data request must not be among those
    // that arrive.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].bytes, (Block{0x90, 60, 100}));
    EXPECT_EQ(got[1].bytes, (Block{0x80, 60, 0}));
    EXPECT_EQ(got[2].bytes,
              (Block{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7}));
    EXPECT_EQ(got[3].bytes, (Block{0x90, 62, 100}));
    // 48 ticks at 500 ms a quarter, then 48 at 250 ms.
    const double expected[] = {0, 250'000, 500'000, 625'000};
    for (std::size_t i = 1; i < 4; ++i) {
        // Times are taken relative to the first note, so the delay before playback starts does not
        // count.
        EXPECT_NEAR(got[i].micros - got[0].micros, expected[i], kToleranceMicros) << i;
    }
    EXPECT_EQ(got[4].bytes, (Block{0x80, 62, 0}));
}

TEST(JackPlayer, AStopOnRequestSilencesTheSongAndReportsWhereItStopped) {
    // The only note-off lies at tick 1920, ten seconds in, and the note on the second channel has
    // none. Any note-off that arrives after the early stop must therefore come from the engine.
    Player player({track({{0, kTempo120},
                          {0, {0x90, 60, 100}},
                          {0, {0x91, 64, 100}},
                          {96 * 20, {0x80, 60, 0}},
                          {0, kEnd}})});
    ASSERT_TRUE(player.play());
    std::this_thread::sleep_for(300ms);
    ASSERT_TRUE(player.rig.engine.stop());
    const auto position = player.rig.waitForStop(2s);
    ASSERT_TRUE(position);
    // 300 ms at 500 ms a quarter is 57.6 ticks. The margin of 6 ticks is about 31 ms, room for a
    // sleep that runs over.
    EXPECT_NEAR(*position, 300.0 / 500 * 96, 6);
    player.rig.engine.acknowledgeStop();
    ASSERT_TRUE(player.module.waitFor(4, 1s));
    const auto got = player.module.received();
    std::vector<Block> offs = {got[2].bytes, got[3].bytes};
    // Sorted because the test does not depend on which channel is silenced first.
    std::sort(offs.begin(), offs.end());
    EXPECT_EQ(offs, (std::vector<Block>{{0x80, 60, 0}, {0x81, 64, 0}}));
}

TEST(JackPlayer, AStartAtABeatSetsUpTheChannelsAndSkipsEarlierNotes) {
    // The notes start at ticks 0, 96, 192 and 288. Beat 2 is tick 192, so keys 60 and 62 are
    // skipped, while the program change from tick 0 must still go out ahead of key 64.
    Player player({track({{0, kTempo120},
                          {0, {0xC0, 5}},
                          {0, {0x90, 60, 100}},
                          {96, {0x90, 62, 100}},
                          {96, {0x90, 64, 100}},
                          {96, {0x90, 65, 100}},
                          {96, kEnd}})});
    ASSERT_TRUE(player.play(2));
    const auto position = player.rig.waitForStop(3s);
    ASSERT_TRUE(position);
    // Counted from the start of the song, not from the start beat: 4 * 96 = 384.
    EXPECT_EQ(*position, 384u);
    ASSERT_TRUE(player.module.waitFor(5, 1s));
    const auto got = player.module.received();
    // The program change, two note-ons and two note-offs. The track has no note-offs, so the
    // engine must end the held notes itself when the song ends.
    ASSERT_EQ(got.size(), 5u);
    EXPECT_EQ(got[0].bytes, (Block{0xC0, 5}));
    EXPECT_EQ(got[1].bytes, (Block{0x90, 64, 100}));
    EXPECT_NEAR(got[1].micros - got[0].micros, 0, kToleranceMicros);
    EXPECT_EQ(got[2].bytes, (Block{0x90, 65, 100}));
    EXPECT_NEAR(got[2].micros - got[1].micros, 500'000, kToleranceMicros);
    std::vector<Block> offs = {got[3].bytes, got[4].bytes};
    std::sort(offs.begin(), offs.end());
    EXPECT_EQ(offs, (std::vector<Block>{{0x80, 64, 0}, {0x80, 65, 0}}));
}

TEST(JackPlayer, APortEventSendsATrackToAnotherPort) {
    JackPeer second(uniqueName("second"));
    JackPeer first(uniqueName("first"));
    JackRig rig;
    rig.choose({first.inputName(), second.inputName()});
    ASSERT_TRUE(rig.open());
    const Block a = track({{0, {0x90, 60, 1}}, {10, {0x80, 60, 0}}});
    // The meta event 0xFF 0x21 names port 1, the second in the list given to choose(). The other
    // track has no such event and must reach the first.
    const Block b = track({{0, {0xFF, 0x21, 0x01, 0x01}}, {0, {0x91, 61, 1}}, {10, {0x81, 61, 0}}});
    rig.engine.beginSong(96);
    rig.engine.addTrack(0, a);
    rig.engine.addTrack(1, b);
    ASSERT_TRUE(rig.engine.play());
    // Neither track has an end event, so the song must also stop when the data runs out.
    ASSERT_TRUE(rig.waitForStop(2s));
    ASSERT_TRUE(first.waitFor(2, 1s));
    ASSERT_TRUE(second.waitFor(2, 1s));
    EXPECT_EQ(first.received()[0].bytes, (Block{0x90, 60, 1}));
    EXPECT_EQ(second.received()[0].bytes, (Block{0x91, 61, 1}));
}

TEST(JackPlayer, ADamagedTrackEndsPlaybackAndLeavesAnError) {
    // The tempo event at tick 24 holds a value of 0, which the engine must refuse. The note before
    // it is valid and is already sounding by then.
    Player player({track({{0, {0x90, 60, 100}}, {24, {0xFF, 0x51, 0x03, 0x00, 0x00, 0x00}}})});
    ASSERT_TRUE(player.play());
    const auto position = player.rig.waitForStop(2s);
    ASSERT_TRUE(position);
    EXPECT_EQ(*position, 24u);
    const PendingError error = player.rig.engine.errors().take();
    EXPECT_EQ(error.code, ErrorCode::MalformedTrack);
    EXPECT_NE(error.text.find("tempo of 0"), std::string::npos) << error.text;
    ASSERT_TRUE(player.module.waitFor(2, 1s));
    // This note-off is not in the track: stopping on an error must silence held notes too.
    EXPECT_EQ(player.module.received()[1].bytes, (Block{0x80, 60, 0}));
}

TEST(JackPlayer, TheSongCannotStartWithClosedPorts) {
    JackPeer module(uniqueName("module"));
    JackRig rig;
    // The port is chosen but rig.open() is not called, so play() has to refuse and leave the
    // reason in errors().
    rig.choose({module.inputName()});
    rig.engine.beginSong(96);
    const Block notes = track({{0, {0x90, 60, 100}}});
    rig.engine.addTrack(0, notes);
    EXPECT_FALSE(rig.engine.play());
    EXPECT_EQ(rig.engine.errors().peek().code, ErrorCode::PortsClosed);
}

} // namespace
} // namespace midilib::test
