// The system's MIDI device counts that the MIDI set-up starts from, on a real JACK server:
// MIDILib.DLL counts them once the editor has bound it.
#include "jack_peer.h"
#include "midi/binding/midilib_entries.h"
#include "platform/multimedia.h"
#include "platform/testing.h"

#include <gtest/gtest.h>
#include <memory>

namespace {

using midilib::test::JackPeer;
using midilib::test::uniqueName;

TEST(MidiDevices, EveryJackPeerIsAnOutputAndAnInputAndTheSynthesizerIsAlwaysThere) {
    SetMidiDeviceCountsForTesting(-1, -1);
    ASSERT_TRUE(midi::bindMidiLib());
    const UINT outputs = midiOutGetNumDevs();
    const UINT inputs = midiInGetNumDevs();
    EXPECT_GE(outputs, 1u) << "the built-in synthesizer";
    {
        JackPeer keyboard(uniqueName("keyboard"));
        EXPECT_EQ(midiOutGetNumDevs(), outputs + 1) << "its input port takes data";
        EXPECT_EQ(midiInGetNumDevs(), inputs + 1) << "its output port gives data";
    }
    EXPECT_EQ(midiOutGetNumDevs(), outputs);
}

} // namespace
