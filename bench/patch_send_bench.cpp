// Whole-patch sends of a fully edited patch through the editor's transmission and
// MIDILib.DLL, per port kind, per parameter and packed; and how far the paced pauses run
// over. Run by bench/run.sh; it prints its figures.
#include "../tests/editor/frame/capture_file.h"
#include "core/capture_source.h"
#include "core/synth_source.h"
#include "frame/base/frame_state.h"
#include "gs/gs_message.h"
#include "gs/module_timing.h"
#include "gs/packed_runs.h"
#include "gs/patch_engine.h"
#include "jack_peer.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_transmission.h"
#include "midi_fixture.h"
#include "real_time_allowed.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <gtest/gtest.h>
#include <optional>

namespace midi::test {
namespace {

using midilib::test::JackPeer;
using midilib::test::uniqueName;

// One row of the send table. captureAtOnce is the text put into ZANDOR_MIDI_CAPTURE_AT_ONCE before
// the port is chosen. A JACK row has no fixed port, because its name comes from a peer made when
// the row is run.
struct PortKind {
    const char* name;
    const char* captureAtOnce;
    bool jack;
    const char* port; // when not JACK
};

constexpr PortKind kPortKinds[] = {
    {"built-in synth", "0", false, midilib::kSynthPortName},
    {"capture (applies at once)", "1", false, midilib::kCapturePortName},
    {"capture (paced)", "0", false, midilib::kCapturePortName},
    {"JACK port", "0", true, nullptr},
};

double percentile(std::vector<double> values, double q) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    return values[static_cast<std::size_t>(q * static_cast<double>(values.size() - 1))];
}

class PatchSendBench : public MidiFixture {
protected:
    void SetUp() override {
        MidiFixture::SetUp();
        setenv("ZANDOR_SYNTH_AUDIO", "none", 1);
        gs::initPatchDefaults(store);
        gs::forEachInStreamOrder([&](int number, int block) {
            const gs::ParamEntry entry = gs::lookupParam(store, number, block);
            if (entry.size > 0 && entry.isHead && number != gs::kParamGsReset) {
                for (int k = 0; k < entry.size; ++k) {
                    // One above the default differs from it for every 7-bit value, and the mask
                    // keeps it a legal data byte: 0x40 becomes 0x41, 0x7F wraps to 0.
                    entry.current[k] = static_cast<std::uint8_t>((entry.defaults[k] + 1) & 0x7F);
                }
            }
        });
    }

    // Times one operation over the whole store. The ports are opened before the clock starts and
    // closed after it stops, so neither is in the figure; portHeld goes with the port being open
    // already.
    double send(gs::PatchOp op) {
        gs::PatchOpIo io;
        io.transmission = &transmission;
        io.portHeld = true;
        EXPECT_TRUE(openMidiPorts());
        const auto start = std::chrono::steady_clock::now();
        gs::patchOp(store, op, gs::kAllParams, 0, io);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        closeMidiPorts();
        return seconds;
    }

    // The silence between two arrivals beyond the sender's pause and the first one's wire
    // time; the first pause is the reset's.
    static void collectOverruns(std::vector<double>& overruns, const std::vector<double>& arrivals,
                                const std::vector<std::size_t>& sizes,
                                std::chrono::microseconds byteTime) {
        // Works on gaps, so n arrivals give n - 1 figures, and none or one arrival gives nothing.
        for (std::size_t i = 1; i < arrivals.size(); ++i) {
            // Milliseconds are turned into microseconds, the unit of the arrivals. The timing is
            // read now, not at the send, so moduleTiming must still be the one the messages were
            // sent with.
            const double pause = 1000.0 * (i == 1 ? frame::frameState().moduleTiming.resetPauseMs
                                                  : frame::frameState().moduleTiming.pauseMs);
            const double wire = static_cast<double>(byteTime.count() * sizes[i - 1]);
            // With a 20 ms pause, 320 us a byte and an 11-byte message before, arrivals 24000 us
            // apart give 24000 - 3520 - 20000 = 480 us. A negative figure means the next message
            // came before its pause was over.
            overruns.push_back(arrivals[i] - arrivals[i - 1] - wire - pause);
        }
    }

    gs::PatchStore store;
    MidiTransmission transmission;
    // Filled by both sends of a port kind, so the percentiles cover the per-parameter and the
    // packed gaps together.
    std::vector<double> captureOverruns;
    std::vector<double> jackOverruns;
};

std::vector<std::size_t> messageSizes(const std::vector<CapturedMessage>& lines) {
    std::vector<std::size_t> sizes;
    for (const CapturedMessage& line : lines) {
        // Two digits a byte with a space between: three bytes take 8 characters, and (8 + 1) / 3
        // is 3.
        sizes.push_back((line.hex.size() + 1) / 3);
    }
    return sizes;
}

void printLoad(const char* when) {
    double load[3] = {};
    if (getloadavg(load, 3) == 3) {
        std::printf("load average %s: %.2f %.2f %.2f\n", when, load[0], load[1], load[2]);
    }
}

// What a cable port cannot go below: every message's wire time and its pause.
void printPackedFloor(gs::PatchStore& store) {
    const auto runs = gs::packedRuns(store);
    const gs::ParamEntry reset = gs::lookupParam(store, gs::kParamGsReset, 0);
    // The reset is counted apart from the packed runs, so its bytes start the sum and it is the 1
    // added to the message count below.
    std::size_t bytes =
        gs::buildDataSetMessage(store.deviceId, reset.address, reset.current).length;
    for (const gs::PackedRun& run : runs) {
        bytes += gs::buildDataSetMessage(store.deviceId, run.address, run.bytes).length;
    }
    const double pauses =
        std::chrono::duration<double>(resetPause() + messagePause() * static_cast<int>(runs.size()))
            .count();
    const double wire =
        std::chrono::duration<double>(midilib::kMidiCableByteTime * static_cast<long>(bytes))
            .count();
    std::printf("packed through a cable: %zu messages, %zu bytes: pauses %.3f s + wire %.3f s = "
                "at least %.3f s\n",
                1 + runs.size(), bytes, pauses, wire, pauses + wire);
}

TEST_F(PatchSendBench, WholePatchSendPerPortKind) {
    printLoad("at the start");
    std::printf("pauses wait at a real-time class: %s\n",
                realTimeAllowed() ? "yes" : "no (not allowed here)");
    // 1 + 23 + 16 * 108 is 1752, written out rather than counted from the store, so it has to
    // follow any change of the parameter set. The packed count is taken from the store.
    std::printf("whole-patch send of a fully edited patch (%zu messages per parameter, %zu "
                "packed):\n",
                std::size_t{1 + 23 + 16 * 108}, 1 + gs::packedRuns(store).size());
    std::printf("  %-28s %14s %10s\n", "port", "per parameter", "packed");
    for (const PortKind& kind : kPortKinds) {
        MidiLib_Ordinal34(); // the next engine reads the capture setting afresh
        setenv("ZANDOR_MIDI_CAPTURE_AT_ONCE", kind.captureAtOnce, 1);
        std::optional<JackPeer> module;
        if (kind.jack) {
            module.emplace(uniqueName("bench-module"));
            configure({module->inputName()});
        } else {
            configure({kind.port});
        }
        double seconds[2] = {};
        const gs::PatchOp ops[2] = {gs::PatchOp::SendChanged, gs::PatchOp::SendPacked};
        for (int i = 0; i < 2; ++i) {
            // Each send starts with no capture file, so the lines read back belong to it alone.
            // The JACK peer keeps its messages over both sends, so there the count before the send
            // marks where its own begin.
            std::filesystem::remove(capturePath());
            const std::size_t before = module ? module->received().size() : 0;
            seconds[i] = send(ops[i]);
            if (kind.jack) {
                module->waitFor(before + 1, std::chrono::seconds(1));
                std::vector<double> arrivals;
                std::vector<std::size_t> sizes;
                const auto got = module->received();
                for (std::size_t k = before; k < got.size(); ++k) {
                    arrivals.push_back(static_cast<double>(got[k].frameMicros));
                    sizes.push_back(got[k].bytes.size());
                }
                collectOverruns(jackOverruns, arrivals, sizes, midilib::kMidiCableByteTime);
            } else if (std::string(kind.captureAtOnce) == "0" &&
                       std::string(kind.port) == midilib::kCapturePortName) {
                // Only the paced capture row comes here. The row whose port is null was taken by
                // the branch before, so the condition can make a string of the port.
                const auto lines = readCapture(capturePath());
                std::vector<double> arrivals;
                for (const CapturedMessage& line : lines) {
                    arrivals.push_back(static_cast<double>(line.micros));
                }
                // An empty byte time is zero, so only the pause is taken off each gap; the sizes
                // are still read and must match the arrivals one for one.
                collectOverruns(captureOverruns, arrivals, messageSizes(lines), {});
            }
        }
        std::printf("  %-28s %12.3f s %8.3f s\n", kind.name, seconds[0], seconds[1]);
        EXPECT_TRUE(boxes.empty());
    }
    // The environment belongs to the whole process, and would carry the last row's value into the
    // next test.
    unsetenv("ZANDOR_MIDI_CAPTURE_AT_ONCE");
    for (const auto& [where, overruns] :
         {std::pair{"at the capture port", &captureOverruns},
          std::pair{"at an outside JACK client, after the wire time", &jackOverruns}}) {
        std::printf("paced pauses %s (%zu pauses): overrun p50 %.0f us  p99 %.0f us  worst %.0f us "
                    "(target: within +2000 us); shortest %.0f us\n",
                    where, overruns->size(), percentile(*overruns, 0.5),
                    percentile(*overruns, 0.99), percentile(*overruns, 1.0),
                    percentile(*overruns, 0.0));
    }
    printPackedFloor(store);
    printLoad("at the end");
}

// Each module timing's pauses at an outside JACK client, after the wire time: a send of
// Volume, Pan and the two effect sends of every Part and the master volume, per parameter.
TEST_F(PatchSendBench, PausesPerModuleTiming) {
    gs::PatchStore partial;
    gs::initPatchDefaults(partial);
    const gs::ParamEntry volume = gs::lookupParam(partial, 2, 0);
    // One below the default, with no mask: this relies on a default of at least 1, as 0 would turn
    // into 0xFF, which is no data byte.
    volume.current[0] = static_cast<std::uint8_t>(volume.defaults[0] - 1);
    for (int block = 0; block < gs::kBlockCount; ++block) {
        for (int number : {74, 77, 82, 83}) {
            const gs::ParamEntry entry = gs::lookupParam(partial, number, block);
            entry.current[0] = static_cast<std::uint8_t>((entry.defaults[0] + 1) & 0x7F);
        }
    }
    JackPeer module(uniqueName("bench-module"));
    configure({module.inputName()});
    const gs::TimingProfile custom = {"Custom", "Custom (10 ms, 30 ms after reset)", {10, 30}};
    // The table's last profile is dropped and the custom one above takes its place, so the entry
    // to be replaced must stay last.
    std::vector<gs::TimingProfile> profiles(std::begin(gs::kTimingProfiles),
                                            std::end(gs::kTimingProfiles) - 1);
    profiles.push_back(custom);
    std::printf("module timing at an outside JACK client, after the wire time (%d messages a "
                "send):\n",
                1 + 1 + 4 * gs::kBlockCount);
    for (const gs::TimingProfile& profile : profiles) {
        // Set before the send and left alone until collectOverruns has read it, so that the gaps
        // are measured against the pauses they were sent with.
        frame::frameState().moduleTiming = profile.timing;
        const std::size_t before = module.received().size();
        gs::PatchOpIo io;
        io.transmission = &transmission;
        io.portHeld = true;
        EXPECT_TRUE(openMidiPorts());
        gs::patchOp(partial, gs::PatchOp::SendChanged, gs::kAllParams, 0, io);
        closeMidiPorts();
        // The reset, the master volume and four settings a block: with 16 blocks, 66 messages
        // beyond those the shared peer holds from earlier profiles.
        module.waitFor(before + 2 + 4 * gs::kBlockCount, std::chrono::seconds(1));
        std::vector<double> arrivals;
        std::vector<std::size_t> sizes;
        const auto got = module.received();
        for (std::size_t k = before; k < got.size(); ++k) {
            arrivals.push_back(static_cast<double>(got[k].frameMicros));
            sizes.push_back(got[k].bytes.size());
        }
        std::vector<double> overruns;
        collectOverruns(overruns, arrivals, sizes, midilib::kMidiCableByteTime);
        std::printf("  %-42s overrun p50 %.0f us  p99 %.0f us  worst %.0f us (target: within "
                    "+2000 us); shortest %.0f us\n",
                    profile.text, percentile(overruns, 0.5), percentile(overruns, 0.99),
                    percentile(overruns, 1.0), percentile(overruns, 0.0));
    }
    // The frame state outlives this test; without this the custom pauses would stay set for
    // whatever runs next.
    frame::frameState().moduleTiming = {};
    EXPECT_TRUE(boxes.empty());
}

} // namespace
} // namespace midi::test
