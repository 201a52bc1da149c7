#include "part_sound.h"

#include "tone_select.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <random>
#include <vector>

namespace gssynth {
namespace {

// Steps of the -50 ... +50 Part offsets (vibrato, filter, envelope) in FluidSynth's units.
constexpr float kVibratoRateCentsPerStep = 24.0f; // of LFO frequency: ±50 halves or doubles
constexpr float kVibratoDepthCentsPerStep = 2.0f; // of vibrato depth
constexpr float kVibratoDelayTimecentsPerStep = 48.0f;
constexpr float kCutoffCentsPerStep = 48.0f;
constexpr float kResonanceCentibelsPerStep = 4.0f;
constexpr float kEnvelopeTimecentsPerStep = 72.0f; // ±50 makes the time 8 times shorter or longer
// The controller matrix: what a full-scale source does at the destination's extreme byte.
constexpr double kPitchCentsPerStep = 100.0;
constexpr double kCutoffControlCentsPerStep = 150.0; // ±9600 cents
constexpr double kLfoRateHzAtExtreme = 10.0;
constexpr double kLfoPitchCentsAtFull = 600.0;
constexpr double kLfoFilterCentsAtFull = 2400.0;
constexpr double kLfoAmplitudeCentibelsAtFull = 240.0;
// LFO rates are offsets in Hz on the module; FluidSynth's are ratios, taken about this rate.
constexpr double kTypicalLfoHz = 5.0;
constexpr double kA4Hz = 440.0;
constexpr double kA4Cents = 6900.0;
constexpr double kLowestHz = 1.0; // a low key detuned below 0 Hz
// GEN_PAN's range, -500 (left) to 500 (right).
constexpr int kPanExtreme = 500;
constexpr std::uint8_t kRandomPan = 0;

float offsetOf(std::uint8_t byte) {
    return static_cast<float>(static_cast<int>(byte) - 64);
}

// The received value of each matrix source, 0 to 1 (the bender -1 to 1). Polyphonic
// aftertouch acts per key, which FluidSynth's channel generators cannot follow.
std::array<double, kMatrixSourceCount> sourceValues(const PartPlay& play) {
    return {play.modulation / 127.0,
            (play.bend - 8192) / 8192.0,
            play.channelPressure / 127.0,
            0.0,
            play.cc1 / 127.0,
            play.cc2 / 127.0};
}

// The sum over all sources of source value × destination byte (centred bytes for the
// bipolar destinations).
double matrixSum(const SynthState& state, int block, MatrixDestination destination, bool centred) {
    const auto values = sourceValues(state.play[block]);
    double sum = 0.0;
    for (int source = 0; source < kMatrixSourceCount; ++source) {
        const auto s = static_cast<MatrixSource>(source);
        if (centred && destination == MatrixDestination::Pitch && s == MatrixSource::Bend) {
            continue; // the bender bends through FluidSynth's pitch wheel
        }
        const int byte = state.matrix(block, s, destination);
        sum += values[source] * (centred ? byte - 64 : byte);
    }
    return sum;
}

double lfoRateCents(double offsetHz) {
    return 1200.0 * std::log2(std::max(0.1, kTypicalLfoHz + offsetHz) / kTypicalLfoHz);
}

double amplitudeCentibels(double factor) {
    return factor <= 0.001 ? 1440.0 : -200.0 * std::log10(factor);
}

} // namespace

int fluidChannel(int block) {
    return block == 0 ? 9 : (block <= 9 ? block - 1 : block);
}

void applyMasterTune(SynthState& state, int) {
    for (int block = 0; block < kBlockCount; ++block) {
        applyTuning(state, block);
    }
}

void applyMasterVolume(SynthState& state, int) {
    fluid_synth_set_gain(state.synth, state.gain * state.memory.system[0x04] / 127.0f);
}

void applyMasterPan(SynthState& state, int) {
    for (int block = 0; block < kBlockCount; ++block) {
        applyGenerators(state, block);
    }
}

void applyTone(SynthState& state, int block) {
    const int channel = fluidChannel(block);
    const bool rhythm = state.isRhythm(block);
    fluid_synth_set_channel_type(state.synth, channel,
                                 rhythm ? CHANNEL_TYPE_DRUM : CHANNEL_TYPE_MELODIC);
    selectTone(state.synth, state.soundFontId, channel, rhythm,
               state.part(block, part_at::kToneBank), state.part(block, part_at::kToneProgram));
}

void applyReceiveChannel(SynthState& state, int block) {
    releaseNotes(state, block);
}

void applyMonoPoly(SynthState& state, int block) {
    releaseNotes(state, block);
}

void applyPartType(SynthState& state, int block) {
    releaseNotes(state, block);
    applyTone(state, block);
}

// Master tune (0.1 cent steps), the fine and coarse tuning RPNs and the scale tuning of
// each note of the octave move the pitch in cents; the Part's fine tune (0.1 Hz steps)
// then adds Hz, so that two Parts detuned against each other beat at the same rate on
// every key.
void applyTuning(SynthState& state, int block) {
    const auto& system = state.memory.system;
    const int masterTune = std::clamp(
        (system[0] << 12) | (system[1] << 8) | (system[2] << 4) | system[3], 0x18, 0x7E8);
    const int fineTune = (state.part(block, part_at::kFineTune) << 4) |
                         (state.part(block, part_at::kFineTune + 1) & 0x0F);
    const double fineHz = (fineTune - 128) / 10.0;
    const PartPlay& play = state.play[block];
    const double common = (masterTune - 1024) / 10.0 + (play.rpnFineTune - 8192) * 100.0 / 8192.0 +
                          (play.rpnCoarseTune - 64) * 100.0;
    std::array<double, 128> pitch{};
    for (int key = 0; key < 128; ++key) {
        const double cents =
            100.0 * key + common + offsetOf(state.part(block, part_at::kScaleTuning + key % 12));
        const double hz = kA4Hz * std::exp2((cents - kA4Cents) / 1200.0) + fineHz;
        pitch[key] = kA4Cents + 1200.0 * std::log2(std::max(hz, kLowestHz) / kA4Hz);
    }
    constexpr int kTuningBank = 0;
    fluid_synth_activate_key_tuning(state.synth, kTuningBank, block, "GS Part", pitch.data(), 1);
    fluid_synth_activate_tuning(state.synth, fluidChannel(block), kTuningBank, block, 1);
}

void applyLevel(SynthState& state, int block) {
    fluid_synth_cc(state.synth, fluidChannel(block), 7, state.part(block, part_at::kLevel));
}

// Pan 0 is random: the channel stays centred and each note gets a place of its own.
void applyPan(SynthState& state, int block) {
    const std::uint8_t pan = state.part(block, part_at::kPan);
    fluid_synth_cc(state.synth, fluidChannel(block), 10, pan == kRandomPan ? 64 : pan);
}

void placeNote(SynthState& state, int block, int playedKey) {
    if (state.part(block, part_at::kPan) != kRandomPan) {
        return;
    }
    // No more voices play than the polyphony; the list ends with a null.
    std::vector<fluid_voice_t*> voices(
        static_cast<std::size_t>(fluid_synth_get_polyphony(state.synth)) + 1, nullptr);
    fluid_synth_get_voicelist(state.synth, voices.data(), static_cast<int>(voices.size()), -1);
    // The voices of this note are the newest ones on its channel and key.
    const int channel = fluidChannel(block);
    std::vector<fluid_voice_t*> note;
    unsigned int newest = 0;
    for (fluid_voice_t* voice : voices) {
        if (voice == nullptr) {
            break;
        }
        if (fluid_voice_get_channel(voice) != channel || fluid_voice_get_key(voice) != playedKey ||
            !fluid_voice_is_on(voice)) {
            continue;
        }
        const unsigned int id = fluid_voice_get_id(voice);
        if (note.empty() || id > newest) {
            note.clear();
            newest = id;
        }
        if (id == newest) {
            note.push_back(voice);
        }
    }
    std::uniform_int_distribution<int> place(-kPanExtreme, kPanExtreme);
    const auto offset = static_cast<float>(place(state.randomPan));
    for (fluid_voice_t* voice : note) {
        fluid_voice_gen_incr(voice, GEN_PAN, offset);
        fluid_voice_update_param(voice, GEN_PAN);
    }
    // The updates wait in FluidSynth's queue until a call through its interface hands them on.
    fluid_synth_get_active_voice_count(state.synth);
}

void applyChorusSend(SynthState& state, int block) {
    fluid_synth_cc(state.synth, fluidChannel(block), 93, state.part(block, part_at::kChorusSend));
}

void applyReverbSend(SynthState& state, int block) {
    fluid_synth_cc(state.synth, fluidChannel(block), 91, state.part(block, part_at::kReverbSend));
}

void applyGenerators(SynthState& state, int block) {
    using D = MatrixDestination;
    auto part = [&](int at) { return offsetOf(state.part(block, at)); };
    auto set = [&](int generator, double value) {
        float& given = state.generatorsSet[block][generator];
        if (given != static_cast<float>(value)) {
            given = static_cast<float>(value);
            fluid_synth_set_gen(state.synth, fluidChannel(block), generator, given);
        }
    };
    set(GEN_FINETUNE, matrixSum(state, block, D::Pitch, true) * kPitchCentsPerStep);
    set(GEN_FILTERFC, part(part_at::kCutoff) * kCutoffCentsPerStep +
                          matrixSum(state, block, D::Cutoff, true) * kCutoffControlCentsPerStep);
    set(GEN_FILTERQ, part(part_at::kResonance) * kResonanceCentibelsPerStep);
    set(GEN_ATTENUATION,
        amplitudeCentibels(1.0 + matrixSum(state, block, D::Amplitude, true) / 64.0));
    set(GEN_VIBLFOFREQ,
        part(part_at::kVibratoRate) * kVibratoRateCentsPerStep +
            lfoRateCents(matrixSum(state, block, D::Lfo1Rate, true) * kLfoRateHzAtExtreme / 64.0));
    set(GEN_VIBLFOTOPITCH,
        part(part_at::kVibratoDepth) * kVibratoDepthCentsPerStep +
            matrixSum(state, block, D::Lfo1Pitch, false) * kLfoPitchCentsAtFull / 127.0);
    set(GEN_VIBLFODELAY, part(part_at::kVibratoDelay) * kVibratoDelayTimecentsPerStep);
    set(GEN_MODLFOFREQ,
        lfoRateCents(matrixSum(state, block, D::Lfo2Rate, true) * kLfoRateHzAtExtreme / 64.0));
    set(GEN_MODLFOTOPITCH,
        matrixSum(state, block, D::Lfo2Pitch, false) * kLfoPitchCentsAtFull / 127.0);
    // FluidSynth has one modulation LFO for filter and volume: both LFOs' depths go to it.
    set(GEN_MODLFOTOFILTERFC, (matrixSum(state, block, D::Lfo1Filter, false) +
                               matrixSum(state, block, D::Lfo2Filter, false)) *
                                  kLfoFilterCentsAtFull / 127.0);
    set(GEN_MODLFOTOVOL, (matrixSum(state, block, D::Lfo1Amplitude, false) +
                          matrixSum(state, block, D::Lfo2Amplitude, false)) *
                             kLfoAmplitudeCentibelsAtFull / 127.0);
    set(GEN_VOLENVATTACK, part(part_at::kAttack) * kEnvelopeTimecentsPerStep);
    set(GEN_VOLENVDECAY, part(part_at::kDecay) * kEnvelopeTimecentsPerStep);
    set(GEN_VOLENVRELEASE, part(part_at::kRelease) * kEnvelopeTimecentsPerStep);
    // Master pan moves every Part.
    set(GEN_PAN, offsetOf(state.memory.system[0x06]) * kPanExtreme / 64.0);
}

void applyControllerMatrix(SynthState& state, int block) {
    const int depth = state.matrix(block, MatrixSource::Bend, MatrixDestination::Pitch) - 64;
    const int channel = fluidChannel(block);
    fluid_synth_pitch_wheel_sens(state.synth, channel, std::min(std::abs(depth), 24));
    fluid_synth_pitch_bend(state.synth, channel, fluidBend(state, block));
    applyGenerators(state, block);
}

void releaseNotes(SynthState& state, int block) {
    for (int& played : state.play[block].playedKey) {
        if (played != kNoKey) {
            fluid_synth_noteoff(state.synth, fluidChannel(block), played);
            played = kNoKey;
        }
    }
}

int fluidBend(const SynthState& state, int block) {
    const int bend = state.play[block].bend;
    const bool turned = state.matrix(block, MatrixSource::Bend, MatrixDestination::Pitch) < 64;
    return turned ? std::clamp(16384 - bend, 0, 16383) : bend;
}

} // namespace gssynth
