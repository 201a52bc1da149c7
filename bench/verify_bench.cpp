// MIDI "Verify Module..." on the editor's real start-up against a GS module on the JACK
// server that answers at cable speed (320 us a byte), per module timing: the whole read and
// the comparison, from the command to the window's list (target: under 3 s). Run by
// bench/run.sh; it prints its figures.
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "gs/patch_engine.h"
#include "midi/tools/readback/verify_module.h"
#include "module_peer.h"
#include "platform/controls.h"
#include "setup_fixture.h"

#include <algorithm>
#include <cstdio>

namespace midi::test {
namespace {

constexpr int kVerifies = 5;

class VerifyBench : public MidiSetupTest {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        gs::initPatchDefaults(defaults);
        gs::PatchOpIo io;
        gs::patchOp(defaults, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
        module.holdPatch(defaults);
        module.resetsTo(defaults);
        module.paceAsCable();
        chooseLibraryPorts({module.inputName()}, module.outputName());
        storePortNames(module.outputName(), module.inputName(), module.inputName());
        startWithMidi(1, 1);
    }
    void TearDown() override {
        closeVerifyWindow();
        MidiSetupTest::TearDown();
    }

    midi::test::ModulePeer module{midilib::test::uniqueName("bench-module")};
    gs::PatchStore defaults;
};

TEST_F(VerifyBench, WholePatchAtCableSpeedPerProfile) {
    ASSERT_TRUE(boxes.empty()) << boxes.front().text;
    std::printf("Verify Module of a whole patch (%zu blocks) against a module at cable speed:\n",
                gs::patchReadBlocks().size());
    for (const gs::TimingProfile& profile : gs::kTimingProfiles) {
        if (&profile - gs::kTimingProfiles == gs::kCustomProfile) {
            continue;
        }
        frame::frameState().moduleTiming = profile.timing;
        std::vector<double> seconds;
        int failed = 0;
        for (int i = 0; i < kVerifies; ++i) {
            boxes.clear();
            const auto start = std::chrono::steady_clock::now();
            SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kVerifyModule, 0);
            const auto took = std::chrono::steady_clock::now() - start;
            // A verify that failed is told, not timed.
            if (!boxes.empty()) {
                std::printf("  verify %d failed: %s\n", i + 1, boxes.front().text.c_str());
                ++failed;
                continue;
            }
            seconds.push_back(std::chrono::duration<double>(took).count());
        }
        ASSERT_FALSE(seconds.empty()) << profile.text;
        HWND window = FindWindow(nullptr, "Verify Module");
        char line[128] = {};
        SendDlgItemMessage(window, kVerifyListId, LB_GETTEXT, 0, reinterpret_cast<LPARAM>(line));
        EXPECT_STREQ(line, kModuleHoldsPatch);
        std::sort(seconds.begin(), seconds.end());
        std::printf("  %-42s median %.0f ms, max %.0f ms over %zu (%d failed) (target < 3000 ms)\n",
                    profile.text, seconds[seconds.size() / 2] * 1e3, seconds.back() * 1e3,
                    seconds.size(), failed);
    }
}

} // namespace
} // namespace midi::test
