// Opening and closing the ports, the error box and the sustain release, against MIDILib.DLL
// on a real JACK server.
#include "frame/base/frame_state.h"
#include "jack_peer.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi_fixture.h"
#include "platform/message_box.h"

#include <gtest/gtest.h>
#include <thread>

namespace midi::test {
namespace {

using namespace std::chrono_literals;
using midilib::test::JackPeer;
using midilib::test::uniqueName;
using Block = std::vector<std::uint8_t>;

// Opens and closes the ports on real JACK peers, then checks what the peers received and which
// error boxes came up. A test configures the library's outputs first, since opening uses that
// configuration. Ports are opened before anything is sent and closed afterwards, except while a
// song plays, when both calls must leave the library untouched.
class MidiPorts : public MidiFixture {};

TEST_F(MidiPorts, SustainReleaseSelectsEachPortAndClearsThePedalOnAllSixteenChannels) {
    JackPeer first(uniqueName("first"));
    JackPeer second(uniqueName("second"));
    configure({first.inputName(), second.inputName()});
    ASSERT_TRUE(openMidiPorts());
    EXPECT_TRUE(releaseSustainAllPorts());
    closeMidiPorts();
    for (JackPeer* peer : {&first, &second}) {
        ASSERT_TRUE(peer->waitFor(16, 2s));
        // A short wait after the sixteenth message, so that a surplus one would show up in the
        // count.
        std::this_thread::sleep_for(50ms);
        const auto got = peer->received();
        ASSERT_EQ(got.size(), 16u) << "each port gets its own 16 messages only";
        for (std::uint8_t channel = 0; channel < 16; ++channel) {
            // Control Change 0x40, the sustain pedal, with value 0 for released. Channel index 0
            // gives B0 40 00, index 15 gives BF 40 00.
            EXPECT_EQ(got[channel].bytes,
                      (Block{static_cast<std::uint8_t>(0xB0 + channel), 0x40, 0}));
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MidiPorts, SustainReleaseStopsAtTheFirstRefusalAndShowsItOnce) {
    JackPeer only(uniqueName("only"));
    configure({only.inputName()});
    // The release therefore succeeds on port 0, which still gets its 16 messages, and is refused
    // on port 1.
    midi::midiState().outPortCount = 2; // one more than the library has
    ASSERT_TRUE(openMidiPorts());
    EXPECT_FALSE(releaseSustainAllPorts());
    closeMidiPorts();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    EXPECT_FALSE(boxes[0].text.empty());
    ASSERT_TRUE(only.waitFor(16, 2s));
}

TEST_F(MidiPorts, AFailedOpenShowsTheLibrarysTextOnceAndLeavesThePortsClosed) {
    auto gone = std::make_unique<JackPeer>(uniqueName("gone"));
    const std::string name = gone->inputName();
    configure({name});
    // The peer goes away after it was configured, so the library is asked to open a port that no
    // longer exists.
    gone.reset();
    EXPECT_FALSE(openMidiPorts());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    EXPECT_EQ(boxes[0].owner, nullptr);
    EXPECT_EQ(boxes[0].type & MB_ICONMASK, MB_ICONSTOP);
    EXPECT_EQ(boxes[0].type & MB_TYPEMASK, MB_OK);
    EXPECT_NE(boxes[0].text.find(name), std::string::npos) << boxes[0].text;
    EXPECT_FALSE(MidiLib_Ordinal28(0x90, 60, 100)) << "the ports stay closed";
}

TEST_F(MidiPorts, NoPendingErrorShowsNoBox) {
    EXPECT_FALSE(reportMidiError());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(MidiPorts, WhileASongPlaysOpenAndCloseLeaveTheLibraryAlone) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    ASSERT_TRUE(MidiLib_Ordinal40(frame::frameState().hwndMain));
    EXPECT_FALSE(MidiLib_Ordinal22(99, 0)); // a pending error, which an open would clear
    midi::midiState().playing = true;
    EXPECT_TRUE(openMidiPorts());
    closeMidiPorts();
    // The error still pending shows that open did not reach the library; the note accepted below
    // shows that close did not either.
    EXPECT_NE(MidiLib_Ordinal13(nullptr, 0), 0) << "ordinal 40 was called";
    EXPECT_TRUE(MidiLib_Ordinal28(0x90, 60, 100)) << "ordinal 10 was called";
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace midi::test
