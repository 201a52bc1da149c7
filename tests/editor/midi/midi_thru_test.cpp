// MIDI Thru switched through its command, on the real start-up with MIDILib.DLL: refused by
// the library, from the accelerator key while unavailable, and while a song plays.
#include "frame/base/frame_state.h"
#include "jack_peer.h"
#include "midi/binding/midi_state.h"
#include "midi/setup/midi_thru.h"
#include "player/player_state.h"
#include "setup_fixture.h"

#include <chrono>
#include <thread>

namespace midi::test {
namespace {

using midilib::test::JackPeer;
using midilib::test::uniqueName;
using namespace std::chrono_literals;

class MidiThru : public MidiSetupTest {};

TEST_F(MidiThru, ARefusedSwitchShowsTheLibrarysTextKeepsTheStateAndClosesThePorts) {
    chooseLibraryPorts({kCapturePort}); // no input port: the library cannot switch Thru on
    startWithMidi(1, 1);
    ASSERT_FALSE(midi::midiState().thruAvailable);
    thruCommand(frame::frameState().hwndMain, WM_COMMAND, 1279, 0, 0); // from the menu
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    EXPECT_NE(boxes[0].text.find("input port"), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(midi::midiState().thruOn);
    EXPECT_FALSE(toolButtonChecked(1279));
    EXPECT_FALSE(midiLib.sendShort(0x90, 60, 100)) << "the ports are closed again";
}

TEST_F(MidiThru, TheAcceleratorKeyDoesNothingWhileThruIsUnavailable) {
    chooseLibraryPorts({kCapturePort});
    startWithMidi(1, 1);
    thruCommand(frame::frameState().hwndMain, WM_COMMAND, 1279, 0, 1);
    EXPECT_TRUE(boxes.empty());
    EXPECT_FALSE(midi::midiState().thruOn);
}

TEST_F(MidiThru, SwitchedWhileASongPlaysTheSongGoesOnFromWhereItStopped) {
    JackPeer keyboard(uniqueName("keyboard"));
    chooseLibraryPorts({kCapturePort}, keyboard.outputName());
    startWithMidi(1, 1);
    loadSong();
    ASSERT_TRUE(player::playSong());
    std::this_thread::sleep_for(1200ms); // past the second beat
    thruCommand(frame::frameState().hwndMain, WM_COMMAND, 1279, 0, 1);
    EXPECT_TRUE(player::playerState().wasPlayingBeforeThru);
    EXPECT_FALSE(midi::midiState().thruOn) << "switched only once the song has stopped";
    ASSERT_TRUE(deliverStop());
    EXPECT_TRUE(midi::midiState().thruOn);
    EXPECT_TRUE(toolButtonChecked(1279));
    EXPECT_TRUE(midi::midiState().playing) << "the song goes on";
    EXPECT_GE(player::playerState().resumePosition, 2u * 96u) << "from where it stopped";
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;

    // Switched again while the song plays on: off, and still playing.
    thruCommand(frame::frameState().hwndMain, WM_COMMAND, 1279, 0, 0);
    ASSERT_TRUE(deliverStop());
    EXPECT_FALSE(midi::midiState().thruOn);
    EXPECT_TRUE(midi::midiState().playing);
}

} // namespace
} // namespace midi::test
