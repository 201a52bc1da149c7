// The pauses of each module timing as a module on the JACK test server sees them: after the
// GS reset, after each data set of a whole-patch send, and between Read from Module's data
// requests, no gap is shorter than the profile's pause.
#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/module_image.h"
#include "gs/patch_engine.h"
#include "module_peer.h"
#include "platform/profile.h"
#include "setup_fixture.h"

namespace midi::test {
namespace {

using midilib::test::uniqueName;
using namespace std::chrono_literals;

struct TimingCase {
    const char* name;
    const char* profile; // ModuleTiming=
    const char* pause;   // PauseMs=
    const char* resetPause;
    int pauseMs;
    int resetPauseMs;
};

void PrintTo(const TimingCase& c, std::ostream* out) {
    *out << c.name;
}

class ModuleTimingAtThePeer : public MidiSetupTest,
                              public ::testing::WithParamInterface<TimingCase> {
protected:
    void SetUp() override {
        MidiSetupTest::SetUp();
        chooseLibraryPorts({module.inputName()}, module.outputName());
        storePortNames(module.outputName(), module.inputName(), module.inputName());
        WritePrivateProfileString("Zandor!", "ModuleTiming", GetParam().profile, "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "PauseMs", GetParam().pause, "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "ResetPauseMs", GetParam().resetPause, "KZQMIDI.INI");
        startWithMidi(1, 1);
        ASSERT_TRUE(boxes.empty()) << boxes.front().text;
        ASSERT_EQ(frame::frameState().moduleTiming.pauseMs, GetParam().pauseMs);
    }

    // The gaps between what arrives at the peer from `from` on, in microseconds.
    std::vector<double> gapsFrom(std::size_t from) {
        const auto got = module.arrivals();
        std::vector<double> gaps;
        for (std::size_t i = from + 1; i < got.size(); ++i) {
            gaps.push_back(got[i].micros - got[i - 1].micros);
        }
        return gaps;
    }

    ModulePeer module{uniqueName("module")};
};

TEST_P(ModuleTimingAtThePeer, AWholePatchSendKeepsThePauses) {
    for (int block = 1; block <= 4; ++block) {
        const gs::ParamEntry entry = gs::lookupParam(frame::patchState().patchStore, 74, block);
        entry.current[0] = static_cast<std::uint8_t>(entry.defaults[0] - 10);
    }
    const std::size_t before = module.arrivals().size();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kResetToCurrent, 0);
    ASSERT_TRUE(pumpMessagesUntil([&] { return module.arrivals().size() >= before + 5; }, 5s));
    const auto gaps = gapsFrom(before);
    ASSERT_EQ(gaps.size(), 4u) << "the reset, then four Part volumes";
    EXPECT_GE(gaps[0], GetParam().resetPauseMs * 1000.0) << "after the GS reset";
    for (std::size_t i = 1; i < gaps.size(); ++i) {
        EXPECT_GE(gaps[i], GetParam().pauseMs * 1000.0) << "after data set " << i;
    }
}

TEST_P(ModuleTimingAtThePeer, ReadFromModulesRequestsKeepThePause) {
    const std::size_t before = module.arrivals().size();
    SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kReadFromModule, 0);
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
    const auto gaps = gapsFrom(before);
    ASSERT_EQ(gaps.size() + 1, gs::patchReadBlocks().size());
    for (std::size_t i = 0; i < gaps.size(); ++i) {
        EXPECT_GE(gaps[i], GetParam().pauseMs * 1000.0) << "before request " << i + 1;
    }
}

// The software module has no pauses to keep; the bench shows how fast it goes.
INSTANTIATE_TEST_SUITE_P(Profiles, ModuleTimingAtThePeer,
                         ::testing::Values(TimingCase{"GsModule", "GS", "", "", 25, 50},
                                           TimingCase{"SlowModule", "Slow", "", "", 40, 100},
                                           TimingCase{"Custom", "Custom", "60", "200", 60, 200}),
                         [](const ::testing::TestParamInfo<TimingCase>& info) {
                             return info.param.name;
                         });

} // namespace
} // namespace midi::test
