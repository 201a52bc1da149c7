// Samples are loaded as the Parts' tones need them: a note given right after its tone was
// chosen sounds as it does once the tone has long been there.
#include "gs_test_support.h"

#include <gtest/gtest.h>

namespace {

using gssynth::GsSynth;
using namespace gstest;

constexpr int kPart1 = 1;  // on channel 0
constexpr int kPart10 = 0; // on channel 9

struct ToneChoice {
    const char* what;
    std::vector<Bytes> messages;
    // The channel the test note is played on; it has to be the one the messages change, or the
    // comparison would say nothing about the new tone.
    int channel;
};

void PrintTo(const ToneChoice& c, std::ostream* out) {
    *out << c.what;
}

// A fresh synthesizer for each call keeps a tone loaded by one reading from helping the other. The
// wait is rendered time, so 0.0 puts the note directly behind the choice.
Stereo noteAfter(const std::vector<Bytes>& choice, int channel, double wait) {
    GsSynth synth(offlineConfig());
    for (const Bytes& message : choice) {
        synth.send(message);
    }
    render(synth, wait);
    synth.send(noteOn(channel, 60));
    return render(synth, 0.3);
}

class GsToneLoading : public ::testing::TestWithParam<ToneChoice> {};

TEST_P(GsToneLoading, TheFirstNoteOfANewToneSoundsInFull) {
    const ToneChoice& c = GetParam();
    const Stereo settled = noteAfter(c.messages, c.channel, 1.0);
    const Stereo atOnce = noteAfter(c.messages, c.channel, 0.0);
    // Rules out two silent renders and keeps the division below meaningful.
    ASSERT_GT(rms(settled), 0.001);
    EXPECT_NEAR(rms(atOnce) / rms(settled), 1.0, 0.05);
}

// Order matters within a case: the bank select comes before the program change that uses it, and
// the reset before the data set it would otherwise undo.
INSTANTIATE_TEST_SUITE_P(
    Choices, GsToneLoading,
    ::testing::Values(
        ToneChoice{"program change", {programChange(0, 33)}, 0},
        ToneChoice{
            "bank select and program change", {controlChange(0, 0, 8), programChange(0, 4)}, 0},
        ToneChoice{"tone data set", {partSet(kPart1, 0x00, {0x00, 73})}, 0},
        ToneChoice{"GS reset, then a tone data set", {gsReset(), partSet(kPart1, 0x01, {56})}, 0},
        ToneChoice{"drum set by program change", {programChange(9, 25)}, 9},
        ToneChoice{"Part made a rhythm Part", {partSet(kPart1, 0x15, {0x01})}, 0},
        ToneChoice{"rhythm Part's kit by data set", {partSet(kPart10, 0x01, {40})}, 9}),
    [](const ::testing::TestParamInfo<ToneChoice>& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            // The cast matters because std::isalnum is undefined for negative char values.
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

} // namespace
