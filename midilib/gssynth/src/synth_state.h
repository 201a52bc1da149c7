#pragma once

#include <array>
#include <cstdint>
#include <fluidsynth.h>
#include <limits>
#include <random>

namespace gssynth {

inline constexpr int kBlockCount = 16;
inline constexpr int kNoKey = -1;

// The module's parameter memory, as far as it is addressed at 40 xx xx.
struct GsMemory {
    using Page = std::array<std::uint8_t, 128>;
    Page system{};                          // 40 00 xx
    Page effects{};                         // 40 01 xx
    std::array<Page, kBlockCount> part{};   // 40 1x xx
    std::array<Page, kBlockCount> matrix{}; // 40 2x xx
};

// Offsets in a Part page (40 1x xx).
namespace part_at {
inline constexpr int kToneBank = 0x00;
inline constexpr int kToneProgram = 0x01;
inline constexpr int kReceiveChannel = 0x02;
inline constexpr int kReceiveSwitches = 0x03;
inline constexpr int kMonoPoly = 0x13;
inline constexpr int kPartType = 0x15;
inline constexpr int kKeyShift = 0x16;
inline constexpr int kFineTune = 0x17;
inline constexpr int kLevel = 0x19;
inline constexpr int kVelocityDepth = 0x1A;
inline constexpr int kVelocityOffset = 0x1B;
inline constexpr int kPan = 0x1C;
inline constexpr int kKeyLow = 0x1D;
inline constexpr int kKeyHigh = 0x1E;
inline constexpr int kCc1Number = 0x1F;
inline constexpr int kCc2Number = 0x20;
inline constexpr int kChorusSend = 0x21;
inline constexpr int kReverbSend = 0x22;
inline constexpr int kVibratoRate = 0x30;
inline constexpr int kVibratoDepth = 0x31;
inline constexpr int kCutoff = 0x32;
inline constexpr int kResonance = 0x33;
inline constexpr int kAttack = 0x34;
inline constexpr int kDecay = 0x35;
inline constexpr int kRelease = 0x36;
inline constexpr int kVibratoDelay = 0x37;
inline constexpr int kScaleTuning = 0x40;
} // namespace part_at

inline constexpr std::uint8_t kReceiveOff = 16;

// Receive switches in the order of their addresses.
enum class Receive {
    PitchBend,
    ChannelAftertouch,
    ProgramChange,
    ControlChange,
    PolyAftertouch,
    NoteMessage,
    Rpn,
    Nrpn,
    Modulation,
    Volume,
    Panpot,
    Expression,
    Hold1,
    Portamento,
    Sostenuto,
    Soft,
};

// Sources and destinations of the controller matrix (40 2x, 16 × source + destination).
enum class MatrixSource { Modulation, Bend, ChannelAftertouch, PolyAftertouch, Cc1, Cc2 };
inline constexpr int kMatrixSourceCount = 6;
enum class MatrixDestination {
    Pitch,
    Cutoff,
    Amplitude,
    Lfo1Rate,
    Lfo1Pitch,
    Lfo1Filter,
    Lfo1Amplitude,
    Lfo2Rate,
    Lfo2Pitch,
    Lfo2Filter,
    Lfo2Amplitude,
};
inline constexpr int kMatrixDestinationCount = 11;

// What a Part is playing and the controller values it has received.
struct PartPlay {
    std::array<int, 128> playedKey; // by received key: the key FluidSynth plays, or kNoKey
    int modulation = 0;
    int bend = 8192;
    int channelPressure = 0;
    int cc1 = 0;
    int cc2 = 0;
    int bankSelect = 0;
    int parameterMsb = 127;
    int parameterLsb = 127;
    bool parameterIsNrpn = false;
    int dataMsb = 0;
    int dataLsb = 0;
    int rpnFineTune = 8192;
    int rpnCoarseTune = 64;

    PartPlay() { playedKey.fill(kNoKey); }
};

// The generator offsets last given to each Part's channel: FluidSynth queues an event for
// every sounding voice at each one, changed or not.
using GeneratorOffsets = std::array<std::array<float, GEN_LAST>, kBlockCount>;

struct SynthState {
    fluid_synth_t* synth = nullptr;
    int soundFontId = -1;
    float gain = 0.2f;
    std::uint8_t deviceId = 0x10;
    GsMemory memory;
    std::array<PartPlay, kBlockCount> play;
    GeneratorOffsets generatorsSet = unsetGenerators();
    std::minstd_rand randomPan{0x5EED};

    static GeneratorOffsets unsetGenerators() {
        GeneratorOffsets offsets;
        for (auto& block : offsets) {
            block.fill(std::numeric_limits<float>::quiet_NaN());
        }
        return offsets;
    }

    std::uint8_t part(int block, int at) const { return memory.part[block][at]; }
    std::uint8_t matrix(int block, MatrixSource source, MatrixDestination destination) const {
        return memory.matrix[block][16 * static_cast<int>(source) + static_cast<int>(destination)];
    }
    bool receives(int block, Receive what) const {
        return part(block, part_at::kReceiveSwitches + static_cast<int>(what)) != 0;
    }
    bool isRhythm(int block) const { return part(block, part_at::kPartType) != 0; }
};

int fluidChannel(int block);

} // namespace gssynth
