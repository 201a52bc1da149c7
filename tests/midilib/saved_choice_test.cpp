// The port choice the library keeps in MIDILib.INI (Ports, Out1 ... Out16, In) when two
// programs save theirs at the same moment: every version of the file holds one program's
// whole choice, never parts of both.
#include "../platform/started_together.h"
#include "core/capture_source.h"
#include "core/synth_source.h"
#include "jack_rig.h"
#include "library_host.h"
#include "midilib/midilib.h"
#include "posting_fixture.h"

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <map>
#include <set>
#include <sstream>
#include <thread>

namespace midilib::test {
namespace {

// The child saves its choice in the settings folder this names; unset, it does nothing.
constexpr const char* kFolderVariable = "MIDILIB_CHOICE_FOLDER";
// "synth" puts the built-in synthesizer first, "capture" the capture port.
constexpr const char* kFirstVariable = "MIDILIB_CHOICE_FIRST";

struct SavedChoice {
    std::string ports;
    std::string out1;
    std::string out2;
    std::string out3;
    std::string in;
    auto operator<=>(const SavedChoice&) const = default;
};

// The keys of the "MIDI Lib" section as one version of the file holds them.
SavedChoice readChoice(const std::string& file) {
    std::ifstream in(file);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    std::map<std::string, std::string> keys;
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        if (const auto equals = line.find('='); equals != std::string::npos) {
            keys[line.substr(0, equals)] = line.substr(equals + 1);
        }
    }
    return {keys["Ports"], keys["Out1"], keys["Out2"], keys["Out3"], keys["In"]};
}

std::vector<std::string> outputsFor(const std::string& first) {
    if (first == "synth") {
        return {kSynthPortName, kCapturePortName};
    }
    return {kCapturePortName, kSynthPortName};
}

using SavedChoiceTest = PostingFixture;

// Applies and saves its choice with ordinal 4 until it is killed. The other child saves
// another, so that nearly every call writes the set again.
TEST_F(SavedChoiceTest, ChildSavesItsChoiceUntilKilled) {
    const char* folder = std::getenv(kFolderVariable);
    const char* first = std::getenv(kFirstVariable);
    if (folder == nullptr || first == nullptr) {
        GTEST_SKIP() << "runs only as a child of the two-writers test";
    }
    setenv("ZANDOR_WINDOWS_DIR", folder, 1);
    const std::string capture = std::string(folder) + "/capture.txt";
    setenv("ZANDOR_MIDI_CAPTURE", capture.c_str(), 1);
    const std::string text = configFor(libraryListing(capture), outputsFor(first), "");
    for (;;) {
        MidiLib_Ordinal4(text.c_str());
    }
}

TEST_F(SavedChoiceTest, TwoProgramsSavingTogetherLeaveOneWholeChoiceInEveryVersion) {
    const std::string folder = windowsDirectory();
    const std::string capture = folder + "/capture.txt";
    const PortListing listing = libraryListing(capture);
    std::set<SavedChoice> whole;
    for (const char* first : {"synth", "capture"}) {
        const auto outputs = outputsFor(first);
        whole.insert({configFor(listing, outputs, ""), outputs[0], outputs[1], "", ""});
    }
    StartedTogether writers;
    for (const char* first : {"synth", "capture"}) {
        ASSERT_TRUE(writers.add({MIDILIB_ORDINALS_TESTS_PATH,
                                 "--gtest_filter=SavedChoiceTest.ChildSavesItsChoiceUntilKilled"},
                                {std::string(kFolderVariable) + "=" + folder,
                                 std::string(kFirstVariable) + "=" + first,
                                 "ZANDOR_MIDI_CAPTURE=" + capture}));
    }
    writers.release();
    const std::string file = folder + "/MIDILib.INI";
    std::map<SavedChoice, int> seen;
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < end) {
        const SavedChoice choice = readChoice(file);
        if (!choice.ports.empty()) {
            ++seen[choice];
        }
    }
    writers.killAll();
    ASSERT_GE(seen.size(), 2u) << "both programs saved";
    for (const auto& [choice, times] : seen) {
        EXPECT_TRUE(whole.contains(choice))
            << times << " versions hold Ports=" << choice.ports << " Out1=" << choice.out1
            << " Out2=" << choice.out2 << " Out3=" << choice.out3 << " In=" << choice.in;
    }
}

} // namespace
} // namespace midilib::test
