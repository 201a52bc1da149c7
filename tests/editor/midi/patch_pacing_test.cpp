// Whole-patch sends through the patch engine and MIDILib.DLL: a port that applies messages
// at once takes them without pauses, every other port gets each pause in full.
#include "../frame/capture_file.h"
#include "core/capture_source.h"
#include "core/synth_source.h"
#include "gs/patch_engine.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_transmission.h"
#include "midi_fixture.h"
#include "real_time_allowed.h"

#include <algorithm>
#include <atomic>
#include <gtest/gtest.h>
#include <sched.h>
#include <sys/prctl.h>
#include <thread>
#include <unistd.h>

namespace midi::test {
namespace {

using namespace std::chrono_literals;

// Part level, pan and the two effect sends of every Part, and the master volume: enough
// messages that a paced send takes seconds.
constexpr int kChangedParts[] = {74, 75, 82, 83};
constexpr int kMasterVolume = 2;
constexpr std::size_t kChangedCount = 1 + 16 * std::size(kChangedParts);

struct PacingCase {
    const char* name;
    const char* port;
    const char* captureAtOnce; // ZANDOR_MIDI_CAPTURE_AT_ONCE
    bool paced;
};

void PrintTo(const PacingCase& c, std::ostream* out) {
    *out << c.name;
}

class PatchPacing : public MidiFixture, public ::testing::WithParamInterface<PacingCase> {
protected:
    void SetUp() override {
        MidiFixture::SetUp();
        setenv("ZANDOR_MIDI_CAPTURE_AT_ONCE", GetParam().captureAtOnce, 1);
        setenv("ZANDOR_SYNTH_AUDIO", "none", 1);
        gs::initPatchDefaults(store);
        changeEntry(kMasterVolume, 0);
        for (int block = 0; block < gs::kBlockCount; ++block) {
            for (int number : kChangedParts) {
                changeEntry(number, block);
            }
        }
    }
    void TearDown() override {
        unsetenv("ZANDOR_MIDI_CAPTURE_AT_ONCE");
        unsetenv("ZANDOR_SYNTH_AUDIO");
        MidiFixture::TearDown();
    }

    void changeEntry(int number, int block) {
        const gs::ParamEntry entry = gs::lookupParam(store, number, block);
        entry.current[0] = static_cast<std::uint8_t>((entry.defaults[0] + 1) & 0x7F);
    }

    // How long the send took, on the steady clock.
    std::chrono::microseconds sendWholePatch() {
        gs::PatchOpIo io;
        io.transmission = &transmission;
        io.portHeld = true;
        EXPECT_TRUE(openMidiPorts());
        const auto start = std::chrono::steady_clock::now();
        gs::patchOp(store, gs::PatchOp::SendChanged, gs::kAllParams, 0, io);
        const auto took = std::chrono::steady_clock::now() - start;
        closeMidiPorts();
        return std::chrono::duration_cast<std::chrono::microseconds>(took);
    }

    gs::PatchStore store;
    MidiTransmission transmission;
};

TEST_P(PatchPacing, PausesOnlyWhereThePortNeedsThem) {
    configure({GetParam().port});
    const auto took = sendWholePatch();
    EXPECT_TRUE(boxes.empty());
    const auto pacedTime = resetPause() + messagePause() * static_cast<int>(kChangedCount);
    if (!GetParam().paced) {
        // Far below what the pauses alone would take; no bound that a busy machine could miss.
        EXPECT_LT(took, pacedTime / 2);
    } else {
        EXPECT_GE(took, pacedTime);
    }
    if (std::string(GetParam().port) != midilib::kCapturePortName) {
        return;
    }
    const auto lines = readCapture(capturePath());
    ASSERT_EQ(lines.size(), 1 + kChangedCount);
    if (GetParam().paced) {
        EXPECT_GE(lines[1].micros - lines[0].micros, 50'000) << "after the GS reset";
        for (std::size_t i = 2; i < lines.size(); ++i) {
            EXPECT_GE(lines[i].micros - lines[i - 1].micros, 25'000) << "before message " << i;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(
    Ports, PatchPacing,
    ::testing::Values(PacingCase{"CaptureAppliesAtOnce", midilib::kCapturePortName, "1", false},
                      PacingCase{"Capture", midilib::kCapturePortName, "0", true},
                      PacingCase{"BuiltInSynth", midilib::kSynthPortName, "0", false}),
    [](const ::testing::TestParamInfo<PacingCase>& info) { return info.param.name; });

class PacedRun : public MidiFixture {
protected:
    void TearDown() override {
        unsetenv("ZANDOR_MIDI_CAPTURE_AT_ONCE");
        MidiFixture::TearDown();
    }
};

// The waits of a run go at a real-time class where the system allows it; the work inside
// the pauses (window messages, the progress shown) and everything after the run at the
// thread's own class, since at a real-time class a slow repaint would hold a core.
TEST_F(PacedRun, WaitsAtARealTimeClassOnlyAndLeavesTheThreadAsItWas) {
    setenv("ZANDOR_MIDI_CAPTURE_AT_ONCE", "0", 1);
    configure({midilib::kCapturePortName});
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    const int ownPolicy = sched_getscheduler(0);
    const int ownSlack = prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0);
    const pid_t sender = gettid();
    std::atomic<bool> done = false;
    std::atomic<bool> sawRealTime = false;
    std::thread watcher([&] {
        while (!done) {
            if (sched_getscheduler(sender) == SCHED_FIFO) {
                sawRealTime = true;
            }
            std::this_thread::sleep_for(1ms);
        }
    });
    std::vector<int> policiesInPause;
    MidiTransmission transmission;
    ASSERT_TRUE(openMidiPorts());
    transmission.runBegins([&] { policiesInPause.push_back(sched_getscheduler(0)); });
    for (int block = 0; block < 8; ++block) {
        const gs::ParamEntry entry = gs::lookupParam(store, 74, block);
        transmission.sendEntry({store.deviceId, entry.address, entry.defaults, entry.current}, true,
                               false, true);
    }
    transmission.runEnds();
    closeMidiPorts();
    done = true;
    watcher.join();
    EXPECT_EQ(readCapture(capturePath()).size(), 8u);
    ASSERT_EQ(policiesInPause.size(), 8u);
    for (int policy : policiesInPause) {
        EXPECT_EQ(policy, ownPolicy);
    }
    EXPECT_EQ(sched_getscheduler(0), ownPolicy);
    EXPECT_EQ(prctl(PR_GET_TIMERSLACK, 0, 0, 0, 0), ownSlack);
    EXPECT_EQ(sawRealTime, realTimeAllowed());
}

} // namespace
} // namespace midi::test
