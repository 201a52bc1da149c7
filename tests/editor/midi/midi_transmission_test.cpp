// The paced transmission through the patch engine, MIDILib.DLL and a real JACK server, as
// the bytes arrive at an outside JACK client.
#include "../../support/gs_reset.h"
#include "core/capture_source.h"
#include "frame/base/frame_state.h"
#include "gs/gs_message.h"
#include "gs/patch_engine.h"
#include "jack_peer.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midi_transmission.h"
#include "midi_fixture.h"
#include "platform/testing.h"

#include <fstream>
#include <gtest/gtest.h>
#include <thread>

namespace midi::test {
namespace {

using namespace std::chrono_literals;
using midilib::test::JackPeer;
using midilib::test::uniqueName;
using Block = std::vector<std::uint8_t>;

// Number 2 belongs to the whole patch and 74 to a Part: the tests send number 2 with block 1 yet
// read it back at block 0.
constexpr int kMasterVolume = 2;
constexpr int kMasterPan = 4;
constexpr int kPartLevel = 74;
const Block kReset = test_support::gsReset();
// The byte before F7 brings address plus data to a multiple of 128: 40 + 00 + 04 + 64 is A8 hex,
// the low seven bits are 28, and 80 - 28 gives 58.
const Block kMasterVolume100 = {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7};

// Leaves a patch at its defaults with values and io wired to it. A single edit goes out with run
// alone; a whole-patch test also sets portHeld and opens and closes the ports round the run
// itself.
class Transmission : public MidiFixture {
protected:
    void SetUp() override {
        MidiFixture::SetUp();
        gs::initPatchDefaults(store);
        // Runs before io is given the transmission, so setting the defaults is not part of what a
        // test sees arrive.
        run(gs::PatchOp::ResetToDefaults);
        gs::loadValueTable(store, values, 1);
        io.values = &values;
        io.transmission = &transmission;
    }

    void run(gs::PatchOp op, int number = gs::kAllParams, int block = 0) {
        gs::patchOp(store, op, number, block, io);
    }

    // Builds the message from what the store holds at the moment of the call, so a test must
    // change its entries before it lists what it expects.
    Block messageOf(int number, int block) {
        const gs::ParamEntry entry = gs::lookupParam(store, number, block);
        const auto message = gs::buildDataSetMessage(store.deviceId, entry.address, entry.current);
        return {message.view().begin(), message.view().end()};
    }

    std::vector<std::string> captured() {
        std::ifstream file(capturePath());
        std::vector<std::string> lines;
        for (std::string line; std::getline(file, line);) {
            // Cuts the line after its first space, which leaves just the message bytes. A line
            // without a space stays whole, since npos + 1 wraps to 0.
            lines.push_back(line.substr(line.find(' ') + 1));
        }
        return lines;
    }

    // io points at values and transmission, so all of them live in the fixture and last as long as
    // the test.
    gs::PatchStore store;
    gs::ValueTable values{};
    gs::PatchOpIo io;
    MidiTransmission transmission;
};

TEST_F(Transmission, ASingleEditArrivesAsExactlyItsDataSetMessage) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    values[kMasterVolume] = 100;
    run(gs::PatchOp::SendEdited, kMasterVolume, 1);
    ASSERT_TRUE(module.waitFor(1, 2s));
    // waitFor returns once one message is there; the extra 50 ms lets a surplus one turn up, so
    // that the count of one means exactly one.
    std::this_thread::sleep_for(50ms);
    const auto got = module.received();
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0].bytes, kMasterVolume100);
    // Ordinal 28 sends a note and fails when no port is open, which is how the test sees that the
    // ports were closed.
    EXPECT_FALSE(MidiLib_Ordinal28(0x90, 60, 100)) << "the edit closed the ports again";
    EXPECT_TRUE(boxes.empty());
}

TEST_F(Transmission, AWholePatchSendArrivesInStreamOrderWithItsPauses) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    gs::lookupParam(store, kMasterVolume, 0).current[0] = 100;
    gs::lookupParam(store, kMasterPan, 0).current[0] = 0x30;
    // Block 5 is changed before block 0, yet block 0 is expected first: the order comes from the
    // patch, not from the order of the edits.
    gs::lookupParam(store, kPartLevel, 5).current[0] = 0x10;
    gs::lookupParam(store, kPartLevel, 0).current[0] = 0x20;
    const std::vector<Block> expected = {kReset, kMasterVolume100, messageOf(kMasterPan, 0),
                                         messageOf(kPartLevel, 0), messageOf(kPartLevel, 5)};
    // The caller holds the ports for the whole run, so the open and the close stand here, on
    // either side of it.
    io.portHeld = true;
    ASSERT_TRUE(openMidiPorts());
    run(gs::PatchOp::SendChanged);
    closeMidiPorts();
    ASSERT_TRUE(module.waitFor(expected.size(), 2s));
    std::this_thread::sleep_for(50ms);
    const auto got = module.received();
    ASSERT_EQ(got.size(), expected.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
        EXPECT_EQ(got[i].bytes, expected[i]) << "message " << i;
    }
    // The gap after the reset has its own longer limit, so the loop below starts at index 2, the
    // first gap between two ordinary data sets.
    EXPECT_GE(got[1].micros - got[0].micros, 50'000.0) << "after the GS reset";
    for (std::size_t i = 2; i < got.size(); ++i) {
        EXPECT_GE(got[i].micros - got[i - 1].micros, 25'000.0) << "before message " << i;
    }
}

TEST_F(Transmission, AWholePatchSendDispatchesOnePendingMessageAfterEachMessage) {
    configure({midilib::kCapturePortName});
    gs::lookupParam(store, kMasterVolume, 0).current[0] = 100;
    gs::lookupParam(store, kMasterPan, 0).current[0] = 0x30;
    // Ten are posted but three messages are sent, so a send that emptied the whole queue at a
    // pause would show up as more than three dispatched.
    for (int i = 0; i < 10; ++i) {
        PostMessage(frame::frameState().hwndMain, WM_USER + 1, static_cast<WPARAM>(i), 0);
    }
    io.portHeld = true;
    ASSERT_TRUE(openMidiPorts());
    run(gs::PatchOp::SendChanged);
    closeMidiPorts();
    const auto& dispatched = mainWindow.messages();
    ASSERT_EQ(dispatched.size(), 3u) << "the reset and two changed entries";
    for (std::size_t i = 0; i < dispatched.size(); ++i) {
        EXPECT_EQ(dispatched[i].wParam, i) << "in the order they were posted";
    }
    EXPECT_EQ(captured().size(), 3u);
}

TEST_F(Transmission, AQuitTakenDuringAWholePatchSendStaysForTheMainLoop) {
    configure({midilib::kCapturePortName});
    // The quit is already waiting when the run begins, so the message handling inside the pauses
    // meets it. It has to be there again afterwards with its exit code 3, or the main loop would
    // not end.
    PostQuitMessage(3);
    io.portHeld = true;
    ASSERT_TRUE(openMidiPorts());
    run(gs::PatchOp::SendChanged);
    closeMidiPorts();
    MSG message{};
    ASSERT_TRUE(PeekMessage(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, WM_QUIT);
    EXPECT_EQ(message.wParam, 3u);
}

TEST_F(Transmission, ASingleEditIsSentUnchangedAndDispatchesNothing) {
    configure({midilib::kCapturePortName});
    PostMessage(frame::frameState().hwndMain, WM_USER + 1, 0, 0);
    // The value table still holds what SetUp loaded, so this edit equals the stored value. It is
    // sent all the same, and the posted message stays in the queue.
    run(gs::PatchOp::SendEdited, kMasterVolume, 1);
    EXPECT_TRUE(mainWindow.messages().empty());
    EXPECT_EQ(captured().size(), 1u);
}

TEST_F(Transmission, WithMidiOffAnEditIsStoredButNothingIsSentOrShown) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    // Switched off after configure, so the outputs are set up as usual and this flag alone holds
    // the message back.
    midi::midiState().midiEnabled = 0;
    values[kMasterVolume] = 100;
    run(gs::PatchOp::SendEdited, kMasterVolume, 1);
    EXPECT_EQ(gs::lookupParam(store, kMasterVolume, 0).current[0], 100);
    // Takes the full 300 ms when it succeeds, as the absence of a message can only be shown by
    // waiting.
    EXPECT_FALSE(module.waitFor(1, 300ms));
    EXPECT_TRUE(boxes.empty());
}

// One output that cannot open keeps nothing from the others: its failure is shown once a
// run, and the edits still reach the output that opened.
TEST_F(Transmission, AnOutputThatCannotOpenIsShownOnceAndTheOthersStillGetTheEdits) {
    // A real peer supplies a port name that is valid while the library is configured. Destroying
    // it before the first edit makes that port the one that cannot open.
    auto gone = std::make_unique<JackPeer>(uniqueName("gone"));
    const std::string name = gone->inputName();
    configure({midilib::kCapturePortName, name});
    gone.reset();
    values[kMasterVolume] = 100;
    run(gs::PatchOp::SendEdited, kMasterVolume, 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    EXPECT_NE(boxes[0].text.find(name), std::string::npos) << boxes[0].text;
    EXPECT_EQ(captured(), (std::vector<std::string>{"F0 41 10 42 12 40 00 04 64 58 F7"}));
    EXPECT_EQ(gs::lookupParam(store, kMasterVolume, 0).current[0], 100) << "the edit stays";

    // The second edit meets the same missing port. The box count stays at 1 while the capture
    // grows to 2, so silence about the failure does not stop the sending.
    run(gs::PatchOp::SendEdited, kMasterVolume, 1);
    EXPECT_EQ(boxes.size(), 1u) << "shown once";
    EXPECT_EQ(captured().size(), 2u);
}

TEST_F(Transmission, ARefusedMessageIsShownAndTheNextOneIsTried) {
    configure({midilib::kCapturePortName});
    // Starts with 90 instead of F0, so it is a note and no SysEx message. It must raise one box
    // and leave no line in the capture.
    const Block notSysEx = {0x90, 60, 100};
    midiSendBuffer(notSysEx.data(), static_cast<DWORD>(notSysEx.size()), true, messagePause());
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, "MIDI I/O Error");
    midiSendBuffer(kReset.data(), static_cast<DWORD>(kReset.size()), true, messagePause());
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(captured(), (std::vector<std::string>{"F0 41 10 42 12 40 00 7F 00 41 F7"}));
}

TEST_F(Transmission, WhileASongPlaysAnEditUsesTheOpenPortsAndLeavesThemOpen) {
    JackPeer module(uniqueName("module"));
    configure({module.inputName()});
    ASSERT_TRUE(MidiLib_Ordinal40(frame::frameState().hwndMain));
    EXPECT_FALSE(MidiLib_Ordinal22(99, 0)); // a pending error, which an open would clear
    // Set after the ports are opened by hand, as they would be during playback. The edit must then
    // neither open nor close them: the pending error survives, and a note can still be sent
    // afterwards.
    midi::midiState().playing = true;
    values[kMasterVolume] = 100;
    run(gs::PatchOp::SendEdited, kMasterVolume, 1);
    ASSERT_TRUE(module.waitFor(1, 2s));
    EXPECT_EQ(module.received()[0].bytes, kMasterVolume100);
    EXPECT_NE(MidiLib_Ordinal13(nullptr, 0), 0) << "ordinal 40 was called";
    EXPECT_TRUE(MidiLib_Ordinal28(0x90, 60, 100)) << "ordinal 10 was called";
    EXPECT_TRUE(boxes.empty());
}

// The pause is measured on the steady clock, so the tick count's value and its wrap at
// 2^32 cannot shorten it.
struct PauseCase {
    DWORD ticks;
    std::chrono::milliseconds pause;
};

class PauseAcrossTheTickCount : public MidiFixture,
                                public ::testing::WithParamInterface<PauseCase> {};

TEST_P(PauseAcrossTheTickCount, LastsItsFullTime) {
    configure({midilib::kCapturePortName});
    // Set just before the send, so that the pause runs across the chosen count. The steady clock
    // used for the measurement is not affected by it.
    SetTickCountForTesting(GetParam().ticks);
    const auto start = std::chrono::steady_clock::now();
    midiSendBuffer(kReset.data(), static_cast<DWORD>(kReset.size()), true, GetParam().pause);
    EXPECT_GE(std::chrono::steady_clock::now() - start, GetParam().pause);
}

// 0xFFFFFFF0 lies 16 ticks before the wrap and 0xFFFFFFFF - 30 lies 31 before it, so pauses of 25
// and 50 ms both span it. 0x80000000 is the first count that is negative when read as signed.
INSTANTIATE_TEST_SUITE_P(Ticks, PauseAcrossTheTickCount,
                         ::testing::Values(PauseCase{0, 25ms}, PauseCase{10, 50ms},
                                           PauseCase{0xFFFFFFF0u, 25ms},
                                           PauseCase{0xFFFFFFFFu - 30, 50ms},
                                           PauseCase{0x80000000u, 25ms}),
                         [](const ::testing::TestParamInfo<PauseCase>& info) {
                             // Test names may hold only letters and digits and must differ, so
                             // both values go in as decimals: the first case becomes At0Pause25ms.
                             return "At" + std::to_string(info.param.ticks) + "Pause" +
                                    std::to_string(info.param.pause.count()) + "ms";
                         });

} // namespace
} // namespace midi::test
