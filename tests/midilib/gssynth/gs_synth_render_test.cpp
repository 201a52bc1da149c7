// Offline renders: what the Part sounds like after GS messages, measured on the samples.
#include "gs_test_support.h"

#include <algorithm>
#include <cmath>
#include <gtest/gtest.h>
#include <numeric>
#include <string>

namespace {

using gssynth::GsSynth;
using namespace gstest;

constexpr int kPart1 = 1;  // on channel 0
constexpr int kPart10 = 0; // rhythm, on channel 9
constexpr int kOrgan = 16;
constexpr int kFlute = 73;
constexpr double kSettle = 0.1; // seconds of attack left out of a measurement

// A dry chord on Part 1, so that pan and level are not blurred by the effects (the
// SoundFont's instruments send to the reverb by themselves).
void setUpChord(GsSynth& synth, int program) {
    synth.send(dataSet(0x40, 0x01, 0x33, {0x00}));
    synth.send(dataSet(0x40, 0x01, 0x3A, {0x00}));
    synth.send(controlChange(0, 91, 0));
    synth.send(controlChange(0, 93, 0));
    synth.send(programChange(0, program));
}

Stereo settled(GsSynth& synth, double seconds) {
    render(synth, kSettle);
    return render(synth, seconds);
}

Stereo playChord(GsSynth& synth) {
    for (int key : {60, 64, 67}) {
        synth.send(noteOn(0, key, 100));
    }
    return settled(synth, 0.3);
}

std::string testName(const char* what) {
    std::string name = what;
    for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

struct LevelCase {
    const char* what;
    Bytes message;
    double leftLow, leftHigh;   // rendered left RMS over the unchanged Part's
    double rightLow, rightHigh; // the same on the right
};

void PrintTo(const LevelCase& c, std::ostream* out) {
    *out << c.what;
}

class GsRenderedLevel : public ::testing::TestWithParam<LevelCase> {};

TEST_P(GsRenderedLevel, MovesInTheExpectedDirection) {
    const LevelCase& c = GetParam();
    GsSynth reference(offlineConfig());
    setUpChord(reference, kOrgan);
    const Stereo before = playChord(reference);

    GsSynth changed(offlineConfig());
    setUpChord(changed, kOrgan);
    changed.send(c.message);
    const Stereo after = playChord(changed);

    ASSERT_GT(rms(before.left), 0.01);
    ASSERT_GT(rms(before.right), 0.01);
    const double left = rms(after.left) / rms(before.left);
    const double right = rms(after.right) / rms(before.right);
    EXPECT_GE(left, c.leftLow);
    EXPECT_LE(left, c.leftHigh);
    EXPECT_GE(right, c.rightLow);
    EXPECT_LE(right, c.rightHigh);
}

Bytes withChecksumOff(Bytes message) {
    message[message.size() - 2] = (message[message.size() - 2] + 1) & 0x7F;
    return message;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, GsRenderedLevel,
    ::testing::Values(
        LevelCase{"master volume half", dataSet(0x40, 0x00, 0x04, {0x40}), 0.45, 0.55, 0.45, 0.55},
        LevelCase{"master volume off", dataSet(0x40, 0x00, 0x04, {0x00}), 0, 1e-4, 0, 1e-4},
        LevelCase{"Part level half", partSet(kPart1, 0x19, {50}), 0.15, 0.4, 0.15, 0.4},
        LevelCase{"Part level 0", partSet(kPart1, 0x19, {0}), 0, 1e-4, 0, 1e-4},
        LevelCase{"Part pan left", partSet(kPart1, 0x1C, {0x01}), 1.2, 1.6, 0, 0.1},
        LevelCase{"Part pan right", partSet(kPart1, 0x1C, {0x7F}), 0, 0.1, 1.2, 1.6},
        LevelCase{"master pan left", dataSet(0x40, 0x00, 0x06, {0x00}), 1.2, 1.6, 0, 0.1},
        LevelCase{"Part level 0 with a bad checksum", withChecksumOff(partSet(kPart1, 0x19, {0})),
                  0.999, 1.001, 0.999, 1.001},
        LevelCase{"receive channel Off", partSet(kPart1, 0x02, {0x10}), 0, 1e-6, 0, 1e-6},
        LevelCase{"key range above the chord", partSet(kPart1, 0x1D, {68, 127}), 0, 1e-6, 0, 1e-6}),
    [](const auto& info) { return testName(info.param.what); });

TEST(GsRender, GsResetMakesASilencedPartSoundAsBefore) {
    GsSynth reference(offlineConfig());
    setUpChord(reference, kOrgan);
    const double before = rms(playChord(reference));

    GsSynth changed(offlineConfig());
    changed.send(partSet(kPart1, 0x19, {0}));
    changed.send(gsReset());
    setUpChord(changed, kOrgan);
    EXPECT_NEAR(rms(playChord(changed)) / before, 1.0, 0.001);
}

TEST(GsRender, AnEditWhileTheChordSoundsIsHeardAtOnce) {
    GsSynth synth(offlineConfig());
    setUpChord(synth, kOrgan);
    const double before = rms(playChord(synth));
    synth.send(partSet(kPart1, 0x1C, {0x00}));
    synth.send(partSet(kPart1, 0x19, {0}));
    const Stereo after = settled(synth, 0.1);
    EXPECT_GT(before, 0.01);
    EXPECT_LT(rms(after), 1e-4);
}

std::vector<float> fluteWith(const std::vector<Bytes>& messages) {
    GsSynth synth(offlineConfig());
    setUpChord(synth, kFlute);
    for (const Bytes& message : messages) {
        synth.send(message);
    }
    synth.send(noteOn(0, 69));
    return render(synth, 0.3).left;
}

// Only the controller matrix decides what the modulation wheel does.
TEST(GsRender, ModulationWheelVibratoIsTheMatrixDepth) {
    const Bytes fullWheel = controlChange(0, 1, 127);
    const Bytes noDepth = matrixSet(kPart1, 0x04, {0x00});
    const auto still = fluteWith({});
    EXPECT_EQ(fluteWith({noDepth, fullWheel}), still);
    EXPECT_NE(fluteWith({fullWheel}), still);
}

TEST(GsRender, RhythmPartPlaysDrumsUntilItsChannelIsOff) {
    GsSynth synth(offlineConfig());
    synth.send(noteOn(9, 38));
    EXPECT_GT(rms(render(synth, 0.2)), 0.01);

    GsSynth off(offlineConfig());
    off.send(partSet(kPart10, 0x02, {0x10}));
    off.send(noteOn(9, 38));
    EXPECT_LT(rms(render(off, 0.2)), 1e-6);
}

// Sixteen Parts at full level, full expression and full velocity, each playing a chord of
// strings, sum to several times full scale before the output; none of it may clip.
TEST(GsOutputLevel, SixteenPartsAtFullLevelDoNotClip) {
    constexpr int kStrings = 48;
    GsSynth synth(offlineConfig());
    for (int channel = 0; channel < 16; ++channel) {
        synth.send(partSet(channel, 0x19, {0x7F}));
        synth.send(controlChange(channel, 11, 127));
        synth.send(programChange(channel, kStrings));
    }
    for (int channel = 0; channel < 16; ++channel) {
        for (int key : {48, 55, 60, 64}) {
            synth.send(noteOn(channel, key, 127));
        }
    }
    const Stereo sound = render(synth, 2.0);
    float peak = 0.0f;
    for (const auto* samples : {&sound.left, &sound.right}) {
        for (float sample : *samples) {
            peak = std::max(peak, std::abs(sample));
        }
    }
    EXPECT_GT(rms(sound), 0.3) << "loud";
    EXPECT_LT(peak, 1.0f);
}

// Pan 0 is random: each note of the Part gets a place of its own.
TEST(GsRandomPan, EachNoteOfAPartAtPanZeroGetsItsOwnPlace) {
    GsSynth synth(offlineConfig());
    setUpChord(synth, kOrgan);
    synth.send(partSet(kPart1, 0x1C, {0x00}));
    double leftmost = 1.0;
    double rightmost = -1.0;
    for (int key = 48; key < 72; ++key) {
        synth.send(noteOn(0, key));
        const Stereo sound = settled(synth, 0.05);
        synth.send(noteOff(0, key));
        render(synth, 0.3);
        const double balance =
            (rms(sound.right) - rms(sound.left)) / (rms(sound.right) + rms(sound.left));
        leftmost = std::min(leftmost, balance);
        rightmost = std::max(rightmost, balance);
    }
    EXPECT_LT(leftmost, -0.3);
    EXPECT_GT(rightmost, 0.3);
}

double flutePitchAfter(const std::vector<Bytes>& messages, int key) {
    GsSynth synth(offlineConfig());
    setUpChord(synth, kFlute);
    for (const Bytes& message : messages) {
        synth.send(message);
    }
    synth.send(noteOn(0, key));
    return pitchHz(settled(synth, 0.5).left);
}

// Fine tune is an offset in Hz: a Part tuned 3.0 Hz higher than another beats against it
// three times a second on every key (as a factor, it would beat four times slower two
// octaves down). Each Part's pitch is measured alone, so that the flute's partials, which
// beat at multiples of the rate, do not blur the reading.
TEST(GsFineTune, APartTunedUpByHzBeatsAtThatRateOnEveryKey) {
    const auto fluteAt = [](int key, const Bytes& fineTune) {
        return flutePitchAfter({partSet(kPart1, 0x31, {0x00}), partSet(kPart1, 0x17, fineTune)},
                               key);
    };
    for (int key : {45, 57, 69}) {
        const double beat = fluteAt(key, {0x09, 0x0E}) - fluteAt(key, {0x08, 0x00});
        EXPECT_NEAR(beat, 3.0, 0.4) << "key " << key; // the reading is good to a cent
    }
}

// The pitch of `key` after the messages, against the untouched Part playing `referenceKey`:
// sample tuning errors of the SoundFont cancel out.
struct PitchCase {
    const char* what;
    std::vector<Bytes> messages;
    int key;
    int referenceKey;
    double cents;
};

void PrintTo(const PitchCase& c, std::ostream* out) {
    *out << c.what;
}

double flutePitch(const std::vector<Bytes>& messages, int key) {
    GsSynth synth(offlineConfig());
    setUpChord(synth, kFlute);
    for (const Bytes& message : messages) {
        synth.send(message);
    }
    synth.send(noteOn(0, key));
    return pitchHz(settled(synth, 0.25).left);
}

class GsRenderedPitch : public ::testing::TestWithParam<PitchCase> {};

TEST_P(GsRenderedPitch, IsWhereTheTuningPutsIt) {
    const PitchCase& c = GetParam();
    const double reference = flutePitch({}, c.referenceKey);
    const double hz = flutePitch(c.messages, c.key);
    ASSERT_GT(reference, 0.0);
    // FluidSynth bends by 127/128 of the range (6 cents short at 12 semitones) and the sample
    // loops leave a few cents; the smallest move tested is 30.
    constexpr double kToleranceCents = 8.0;
    EXPECT_NEAR(1200.0 * std::log2(hz / reference), c.cents, kToleranceCents) << hz << " Hz";
}

Bytes scaleTuningWithA(int cents) {
    Bytes scale(12, 0x40);
    scale[9] = static_cast<std::uint8_t>(0x40 + cents);
    return partSet(kPart1, 0x40, scale);
}

Bytes rpn(int lsb, int value) {
    return Bytes{0xB0, 101, 0,
                 0xB0, 100, static_cast<std::uint8_t>(lsb),
                 0xB0, 6,   static_cast<std::uint8_t>(value)};
}

std::vector<Bytes> split(const Bytes& messages) {
    std::vector<Bytes> out;
    for (std::size_t at = 0; at < messages.size(); at += 3) {
        out.emplace_back(messages.begin() + at, messages.begin() + at + 3);
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Messages, GsRenderedPitch,
    ::testing::Values(
        PitchCase{"Part key shift up an octave", {partSet(kPart1, 0x16, {0x40 + 12})}, 57, 69, 0},
        PitchCase{
            "master key shift down an octave", {dataSet(0x40, 0x00, 0x05, {0x40 - 12})}, 81, 69, 0},
        PitchCase{"scale tuning of A moves A", {scaleTuningWithA(50)}, 69, 69, 50},
        PitchCase{"scale tuning of A moves the A above", {scaleTuningWithA(-30)}, 81, 81, -30},
        PitchCase{"scale tuning of A leaves C", {scaleTuningWithA(50)}, 72, 72, 0},
        PitchCase{"scale tuning of A leaves G#", {scaleTuningWithA(50)}, 68, 68, 0},
        PitchCase{"master tune +100.0 cents",
                  {dataSet(0x40, 0x00, 0x00, {0x00, 0x07, 0x0E, 0x08})},
                  69,
                  69,
                  100},
        PitchCase{"Part fine tune +12.0 Hz",
                  {partSet(kPart1, 0x17, {0x0F, 0x08})},
                  69,
                  69,
                  1200.0 * std::log2(452.0 / 440.0)},
        PitchCase{
            "full bend up, default range", {Bytes{0xE0, 0x7F, 0x7F}}, 69, 69, 200.0 * 8191 / 8192},
        PitchCase{"bend range 12 by RPN, full bend down",
                  [] {
                      auto messages = split(rpn(0, 12));
                      messages.push_back({0xE0, 0x00, 0x00});
                      return messages;
                  }(),
                  69, 69, -1200},
        PitchCase{"coarse tune RPN", split(rpn(2, 64 + 3)), 69, 72, 0},
        PitchCase{"bad checksum key shift",
                  {[] {
                      Bytes shift = partSet(kPart1, 0x16, {0x40 + 12});
                      shift[shift.size() - 2] ^= 1;
                      return shift;
                  }()},
                  69,
                  69,
                  0}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& ch : name) {
            ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        }
        return name;
    });

} // namespace
