// Real GS and MIDI messages in, FluidSynth's own state read back through its API.
#include "gs_test_support.h"

#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

using gssynth::GsSynth;
using namespace gstest;

// Data sets address a Part by its block, not by its number; the tests use the block to send and
// the FluidSynth channel to read back.
constexpr int kPart1 = 1;                              // block of Part 1, FluidSynth channel 0
constexpr int kPart2 = 2;                              // FluidSynth channel 1
constexpr int kPart10 = 0;                             // FluidSynth channel 9
const float kFullGain = gssynth::GsSynthConfig{}.gain; // at master volume 127

// The start value of -1 is no controller value, so a read that fails cannot pass for a real one.
// The readers below use the same device.
int cc(fluid_synth_t* synth, int channel, int controller) {
    int value = -1;
    fluid_synth_get_cc(synth, channel, controller, &value);
    return value;
}

// The range is in whole semitones, to either side of the centre.
int bendRange(fluid_synth_t* synth, int channel) {
    int value = -1;
    fluid_synth_get_pitch_wheel_sens(synth, channel, &value);
    return value;
}

struct Program {
    int bank;
    int program;
};

Program program(fluid_synth_t* synth, int channel) {
    // The API also hands out the SoundFont's ID, which the tests do not need.
    int font = 0;
    Program out{-1, -1};
    fluid_synth_get_program(synth, channel, &font, &out.bank, &out.program);
    return out;
}

// The effects are read from FluidSynth's first effects group, index 0, here and in the two readers
// below.
double reverbRoom(fluid_synth_t* synth) {
    double value = -1;
    fluid_synth_get_reverb_group_roomsize(synth, 0, &value);
    return value;
}

double reverbLevel(fluid_synth_t* synth) {
    double value = -1;
    fluid_synth_get_reverb_group_level(synth, 0, &value);
    return value;
}

double chorusLevel(fluid_synth_t* synth) {
    double value = -1;
    fluid_synth_get_chorus_group_level(synth, 0, &value);
    return value;
}

// GoogleTest builds a new fixture for each test, so each one starts from the defaults. The tests
// read FluidSynth straight after send, without rendering, and so rely on a message having taken
// effect when send returns.
class GsSynthState : public ::testing::Test {
protected:
    GsSynth synth{offlineConfig()};
    // Borrowed from `synth`, which must stay declared first: members are initialized in the order
    // of their declaration.
    fluid_synth_t* fluid = synth.fluidSynth();
    void send(const Bytes& message) { synth.send(message); }
};

// Block 0 is Part 10, so blocks 1 to 9 move down by one channel and blocks 10 to 15 keep their
// number.
TEST_F(GsSynthState, PartsMapToTheChannelsOfTheirNumbers) {
    EXPECT_EQ(GsSynth::fluidChannelOfBlock(kPart10), 9);
    EXPECT_EQ(GsSynth::fluidChannelOfBlock(kPart1), 0);
    EXPECT_EQ(GsSynth::fluidChannelOfBlock(9), 8);
    EXPECT_EQ(GsSynth::fluidChannelOfBlock(10), 10);
    EXPECT_EQ(GsSynth::fluidChannelOfBlock(15), 15);
}

// GoogleTest accepts only letters, digits and underscores in these names, so "Part level" becomes
// "Part_level". Two texts that differ only in punctuation would collide.
std::string testName(const char* what) {
    std::string name = what;
    for (char& ch : name) {
        ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
    }
    return name;
}

// `read` is a function so that a row can watch a controller, a generator, a program or an effect
// through the same test body.
struct StateCase {
    const char* what;
    Bytes message;
    std::function<double(fluid_synth_t*)> read;
    double before;
    double after;
};

// GoogleTest finds this by argument lookup and shows the text in place of the struct's raw bytes.
void PrintTo(const StateCase& c, std::ostream* out) {
    *out << c.what;
}

// The fixture already derives from Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class GsDataSet : public GsSynthState, public ::testing::WithParamInterface<StateCase> {};

// Every value is read before (the module's default) and after one data set.
TEST_P(GsDataSet, ChangesTheSynthesizer) {
    const StateCase& c = GetParam();
    // Checking the old value first keeps a row from passing merely because the default equals the
    // result. Rows with equal values on both sides are the fallbacks, where the program or bank
    // must stay.
    EXPECT_NEAR(c.read(fluid), c.before, 1e-3);
    send(c.message);
    EXPECT_NEAR(c.read(fluid), c.after, 1e-3);
}

auto ccOf(int channel, int controller) {
    // Captured by value, because the lambda is stored in the table and runs long after this
    // function has returned.
    return [=](fluid_synth_t* s) { return cc(s, channel, controller); };
}
auto genOf(int channel, int generator) {
    // Reads the channel's offset to a generator, not the SoundFont's own value, which is why
    // untouched generators read 0 in the table.
    return [=](fluid_synth_t* s) { return fluid_synth_get_gen(s, channel, generator); };
}
auto bankOf(int channel) {
    return [=](fluid_synth_t* s) { return program(s, channel).bank; };
}
auto programOf(int channel) {
    return [=](fluid_synth_t* s) { return program(s, channel).program; };
}

// Offsets count from 0x40. Cutoff 0x40 - 10 is -10 steps of 48 cents, so -480; attack 0x50 is +16
// steps of 72 timecents, so 1152; bend depth 0x4C is 76 - 64 = 12 semitones. Room size is a
// macro's base times (0.5 + time / 127): 0.85 with time 64 gives about 0.853. With time 127 it
// would be 1.275, and the row expects 1.0, the upper limit. Master pan is read on channel 3 to
// show that it reaches beyond the first Part.
INSTANTIATE_TEST_SUITE_P(
    Addresses, GsDataSet,
    ::testing::Values(
        StateCase{"master volume", dataSet(0x40, 0x00, 0x04, {0x40}),
                  [](fluid_synth_t* s) { return fluid_synth_get_gain(s); }, kFullGain,
                  kFullGain * 64 / 127},
        StateCase{"master pan hard left", dataSet(0x40, 0x00, 0x06, {0x00}), genOf(3, GEN_PAN), 0,
                  -500},
        StateCase{"Part level", partSet(kPart1, 0x19, {0x50}), ccOf(0, 7), 100, 80},
        StateCase{"Part pan", partSet(kPart2, 0x1C, {0x10}), ccOf(1, 10), 64, 16},
        StateCase{"reverb send", partSet(kPart1, 0x22, {0x7F}), ccOf(0, 91), 40, 127},
        StateCase{"chorus send", partSet(kPart1, 0x21, {0x30}), ccOf(0, 93), 0, 48},
        StateCase{"tone program", partSet(kPart1, 0x00, {0x00, 0x19}), programOf(0), 0, 25},
        StateCase{"variation missing from the SoundFont: capital tone",
                  partSet(kPart1, 0x00, {0x08, 0x04}), bankOf(0), 0, 0},
        StateCase{"rhythm Part kit", partSet(kPart10, 0x01, {0x10}), programOf(9), 0, 16},
        StateCase{"missing kit: the standard set", partSet(kPart10, 0x01, {0x7F}), programOf(9), 0,
                  0},
        StateCase{"Part type rhythm", partSet(kPart2, 0x15, {0x01}), bankOf(1), 0, 128},
        StateCase{"bend depth", matrixSet(kPart1, 0x10, {0x4C}),
                  [](fluid_synth_t* s) { return bendRange(s, 0); }, 2, 12},
        StateCase{"TVF cutoff offset", partSet(kPart1, 0x32, {0x40 - 10}), genOf(0, GEN_FILTERFC),
                  0, -480},
        StateCase{"TVF resonance offset", partSet(kPart1, 0x33, {0x40 + 10}), genOf(0, GEN_FILTERQ),
                  0, 40},
        StateCase{"attack time offset", partSet(kPart1, 0x34, {0x50}), genOf(0, GEN_VOLENVATTACK),
                  0, 16 * 72},
        StateCase{"release time offset", partSet(kPart1, 0x36, {0x30}), genOf(0, GEN_VOLENVRELEASE),
                  0, -16 * 72},
        StateCase{"vibrato delay offset", partSet(kPart1, 0x37, {0x41}), genOf(0, GEN_VIBLFODELAY),
                  0, 48},
        StateCase{"reverb macro Room 1", dataSet(0x40, 0x01, 0x30, {0x00}), reverbRoom,
                  0.85 * (0.5 + 64 / 127.0), 0.45 * (0.5 + 80 / 127.0)},
        StateCase{"reverb time", dataSet(0x40, 0x01, 0x34, {0x7F}), reverbRoom,
                  0.85 * (0.5 + 64 / 127.0), 1.0},
        StateCase{"reverb level", dataSet(0x40, 0x01, 0x33, {0x00}), reverbLevel, 64 / 127.0, 0},
        StateCase{"chorus level", dataSet(0x40, 0x01, 0x3A, {0x7F}), chorusLevel, 64 * 4 / 127.0,
                  4}),
    [](const auto& info) { return testName(info.param.what); });

TEST_F(GsSynthState, ModulationDepthFollowsTheMatrix) {
    send(controlChange(0, 1, 127));
    // The default depth is 10 of 127, and full depth is 600 cents, so a full wheel gives about
    // 47.2 cents.
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_VIBLFOTOPITCH), 10 * 600.0 / 127, 0.01);
    // The wheel is not moved again: a new depth must be applied to the position it already has.
    send(matrixSet(kPart1, 0x04, {0x7F}));
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_VIBLFOTOPITCH), 600.0, 0.01);
    send(controlChange(0, 1, 0));
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_VIBLFOTOPITCH), 0.0, 0.01);
}

// The source has to be assigned before controller 21 moves. At full value, -16 steps of 150 cents
// lower the cutoff by 2400 cents.
TEST_F(GsSynthState, AssignableControllerDrivesItsDestination) {
    send(partSet(kPart1, 0x1F, {0x15}));        // CC1 source is controller 21
    send(matrixSet(kPart1, 0x41, {0x40 - 16})); // CC1 to TVF cutoff
    send(controlChange(0, 21, 127));
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_FILTERFC), -16 * 150.0, 0.01);
}

TEST_F(GsSynthState, ChannelAftertouchAndBenderDriveTheirMatrixRows) {
    send(matrixSet(kPart1, 0x20, {0x40 + 2}));  // CAf pitch control +2 semitones
    send(matrixSet(kPart1, 0x11, {0x40 + 10})); // bender to TVF cutoff
    send({0xD0, 127});
    // Bender value 0 is fully down and counts as -1, so a depth of +10 steps turns into -1500
    // cents. Full aftertouch gives its whole two semitones, 200 cents.
    send({0xE0, 0x00, 0x00});
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_FINETUNE), 200.0, 0.01);
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_FILTERFC), -10 * 150.0, 0.01);
    // Reset All Controllers puts aftertouch and bender back to rest, so both contributions must
    // vanish although the matrix was not touched.
    send(controlChange(0, 121, 0));
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_FINETUNE), 0.0, 0.01);
    EXPECT_NEAR(fluid_synth_get_gen(fluid, 0, GEN_FILTERFC), 0.0, 0.01);
}

TEST_F(GsSynthState, OneMessageCanSetSeveralParameters) {
    // The data bytes fill consecutive addresses: 0x19 is the level, 0x1A and 0x1B are the velocity
    // sense, and 0x1C is the pan, which takes the fourth byte.
    send(partSet(kPart1, 0x19, {0x20, 0x40, 0x40, 0x7F}));
    EXPECT_EQ(cc(fluid, 0, 7), 0x20);
    EXPECT_EQ(cc(fluid, 0, 10), 0x7F);
}

struct RejectCase {
    const char* what;
    Bytes message;
};

void PrintTo(const RejectCase& c, std::ostream* out) {
    *out << c.what;
}

class GsRejected : public GsSynthState, public ::testing::WithParamInterface<RejectCase> {};

TEST_P(GsRejected, ChangesNothing) {
    send(GetParam().message);
    // 100 is the default level. The broken data sets carry level 0, so accepting one of them would
    // show here.
    EXPECT_EQ(cc(fluid, 0, 7), 100);
}

// The checksum is the last byte before the closing F7. The mask keeps it a 7-bit data byte, with
// 0x7F wrapping to 0, so the message is wrong in its sum alone.
Bytes withChecksumOff(Bytes message) {
    message[message.size() - 2] = (message[message.size() - 2] + 1) & 0x7F;
    return message;
}

// Works on its own copy; `at` must lie inside the message.
Bytes withByte(Bytes message, std::size_t at, std::uint8_t value) {
    message[at] = value;
    return message;
}

// Each row breaks one thing only. Model and command, bytes 3 and 4, are outside the checksum, so
// changing them leaves it valid. The row without an end has a correct sum as well: 0x40 + 0x11 +
// 0x19 + 0x00 is 0x6A, and 0x16 brings it to 0x80.
INSTANTIATE_TEST_SUITE_P(
    Messages, GsRejected,
    ::testing::Values(
        RejectCase{"bad checksum", withChecksumOff(partSet(kPart1, 0x19, {0}))},
        RejectCase{"another device ID", dataSet(0x40, 0x11, 0x19, {0}, 0x11)},
        RejectCase{"another model", withByte(partSet(kPart1, 0x19, {0}), 3, 0x45)},
        RejectCase{"request, not data set", withByte(partSet(kPart1, 0x19, {0}), 4, 0x11)},
        RejectCase{"no end", Bytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x00, 0x16}},
        RejectCase{"volume without its data byte", Bytes{0xB0, 0x07}}),
    [](const auto& info) { return testName(info.param.what); });

// Everything checked on the first two Parts is moved off its default first, by data sets and by
// one plain controller, so that a reset which skips a group is noticed.
TEST_F(GsSynthState, GsResetRestoresTheDefaults) {
    send(dataSet(0x40, 0x00, 0x04, {0x10}));
    send(partSet(kPart1, 0x19, {0x10}));
    send(partSet(kPart1, 0x1C, {0x00}));
    send(partSet(kPart1, 0x00, {0x00, 0x30}));
    send(partSet(kPart2, 0x15, {0x01}));
    send(matrixSet(kPart1, 0x10, {0x58}));
    send(partSet(kPart1, 0x34, {0x7F}));
    send(controlChange(0, 1, 127));

    send(gsReset());

    EXPECT_FLOAT_EQ(fluid_synth_get_gain(fluid), kFullGain);
    EXPECT_EQ(cc(fluid, 0, 7), 100);
    EXPECT_EQ(cc(fluid, 0, 10), 64);
    EXPECT_EQ(program(fluid, 0).program, 0);
    EXPECT_EQ(program(fluid, 1).bank, 0);
    // Part 10 must come back as a rhythm Part, while Part 2, made one above, must be a tone Part
    // again.
    EXPECT_EQ(program(fluid, 9).bank, 128);
    EXPECT_EQ(bendRange(fluid, 0), 2);
    EXPECT_FLOAT_EQ(fluid_synth_get_gen(fluid, 0, GEN_VOLENVATTACK), 0.0f);
    EXPECT_FLOAT_EQ(fluid_synth_get_gen(fluid, 0, GEN_VIBLFOTOPITCH), 0.0f);
}

// A universal message, not a Roland one: it has no checksum, and device 0x7F addresses all
// devices.
TEST_F(GsSynthState, GmSystemOnResetsToo) {
    send(partSet(kPart1, 0x19, {0x10}));
    send({0xF0, 0x7E, 0x7F, 0x09, 0x01, 0xF7});
    EXPECT_EQ(cc(fluid, 0, 7), 100);
}

// Controllers 101 and 100 select the parameter, and data entry 6 then writes to it, so the order
// matters. Channel 1 must keep its default of 2.
TEST_F(GsSynthState, RpnSetsTheBendRange) {
    send(controlChange(0, 101, 0));
    send(controlChange(0, 100, 0));
    send(controlChange(0, 6, 12));
    EXPECT_EQ(bendRange(fluid, 0), 12);
    EXPECT_EQ(bendRange(fluid, 1), 2);
}

TEST_F(GsSynthState, NrpnSetsThePartOffsets) {
    send(controlChange(0, 99, 0x01));
    send(controlChange(0, 98, 0x20));
    // Ten below the centre 0x40 gives the same -480 cents as the cutoff data set in the table:
    // both ways lead to one Part offset.
    send(controlChange(0, 6, 0x40 - 10));
    EXPECT_FLOAT_EQ(fluid_synth_get_gen(fluid, 0, GEN_FILTERFC), -480.0f);
}

// Bank Select only takes effect with the program change that follows it. Variation 8 of program 4
// is not in the SoundFont, so bank 0 is used and the program stays.
TEST_F(GsSynthState, BankSelectFallsBackToTheCapitalTone) {
    send(controlChange(0, 0, 8));
    send(programChange(0, 4));
    EXPECT_EQ(program(fluid, 0).bank, 0);
    EXPECT_EQ(program(fluid, 0).program, 4);
}

// The same message that picks a tone elsewhere picks a kit here, and FluidSynth keeps kits in bank
// 128.
TEST_F(GsSynthState, ProgramChangeOnTheRhythmPartPicksAKit) {
    send(programChange(9, 25));
    EXPECT_EQ(program(fluid, 9).bank, 128);
    EXPECT_EQ(program(fluid, 9).program, 25);
}

TEST_F(GsSynthState, ControllersReachTheSharedPartAndFollowReceiveSwitches) {
    // Receiving on another MIDI channel does not move the Part: it still plays on FluidSynth
    // channel 1, where its values are read.
    send(partSet(kPart2, 0x02, {0x00}));     // Part 2 on channel 1 as well
    send(partSet(kPart2, 0x03 + 9, {0x00})); // ...but deaf to volume
    send(controlChange(0, 7, 33));
    send(controlChange(0, 10, 20));
    EXPECT_EQ(cc(fluid, 0, 7), 33);
    EXPECT_EQ(cc(fluid, 1, 7), 100);
    EXPECT_EQ(cc(fluid, 1, 10), 20);
}

// The receive switches start at 0x03, and the third of them covers program changes.
TEST_F(GsSynthState, ProgramChangeSwitchOffKeepsTheTone) {
    send(partSet(kPart1, 0x03 + 2, {0x00}));
    send(programChange(0, 40));
    EXPECT_EQ(program(fluid, 0).program, 0);
}

TEST_F(GsSynthState, TwoPartsOnOneChannelBothPlay) {
    send(partSet(kPart2, 0x02, {0x00}));
    send(noteOn(0, 60));
    const auto voices = soundingVoices(fluid);
    ASSERT_EQ(voices.size(), 2u);
    // The order of the voices is left open; a sum of 1 can only come from channels 0 and 1.
    EXPECT_EQ(voices[0].channel + voices[1].channel, 0 + 1);
}

TEST_F(GsSynthState, PartOnOffChannelPlaysNothing) {
    send(partSet(kPart1, 0x02, {0x10}));
    send(noteOn(0, 60));
    EXPECT_TRUE(soundingVoices(fluid).empty());
}

// Master +2 and Part -7 add up to -5, so key 60 sounds as 55, while drum key 38 stays, as a shift
// there would pick another instrument.
TEST_F(GsSynthState, KeyShiftsTransposeToneButNotRhythmParts) {
    send(dataSet(0x40, 0x00, 0x05, {0x40 + 2}));
    send(partSet(kPart1, 0x16, {0x40 - 7}));
    send(noteOn(0, 60));
    send(noteOn(9, 38));
    const auto voices = soundingVoices(fluid);
    ASSERT_EQ(voices.size(), 2u);
    for (const auto& voice : voices) {
        EXPECT_EQ(voice.key, voice.channel == 0 ? 55 : 38);
    }
    // With the Part's shift gone, key 60 would now map to 62. The note-off must still end the
    // voice at 55, so the key has to be remembered from the note-on.
    send(partSet(kPart1, 0x16, {0x40}));
    send(noteOff(0, 60));
    for (const auto& voice : soundingVoices(fluid)) {
        EXPECT_NE(voice.channel, 0) << "the shifted note was released";
    }
}

TEST_F(GsSynthState, VelocitySenseScalesAndOffsetsVelocity) {
    // Depth 0x20 is half of the neutral 0x40 and the offset is +10: 100 * 32 / 64 + 10 = 60.
    send(partSet(kPart1, 0x1A, {0x20, 0x40 + 10}));
    send(noteOn(0, 60, 100));
    const auto voices = soundingVoices(fluid);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].velocity, 60);
}

TEST_F(GsSynthState, KeyRangeLeavesOtherKeysSilent) {
    send(partSet(kPart1, 0x1D, {48, 72}));
    send(noteOn(0, 47));
    send(noteOn(0, 73));
    EXPECT_TRUE(soundingVoices(fluid).empty());
    // Both limits belong to the range: 48 and 72 sound, their outer neighbours do not.
    send(noteOn(0, 48));
    send(noteOn(0, 72));
    EXPECT_EQ(soundingVoices(fluid).size(), 2u);
}

// The first key is still held when the second arrives, so the new note must take its place.
TEST_F(GsSynthState, MonoPartPlaysOneNoteAtATime) {
    send(partSet(kPart1, 0x13, {0x00}));
    send(noteOn(0, 60));
    send(noteOn(0, 64));
    const auto voices = soundingVoices(fluid);
    ASSERT_EQ(voices.size(), 1u);
    EXPECT_EQ(voices[0].key, 64);
}

TEST_F(GsSynthState, NegativeBendDepthTurnsTheBenderAround) {
    send(matrixSet(kPart1, 0x10, {0x40 - 5}));
    send({0xE0, 0x7F, 0x7F});
    int bend = -1;
    fluid_synth_get_pitch_bend(fluid, 0, &bend);
    // FluidSynth's range takes no sign, so the depth's sign goes into the bend: full up is 16383,
    // or 8191 above the centre 8192, and mirrored it becomes 8192 - 8191 = 1.
    EXPECT_EQ(bend, 1);
    EXPECT_EQ(bendRange(fluid, 0), 5);
}

} // namespace
