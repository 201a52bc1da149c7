/*
 * Turns the reverb and chorus bytes of the GS effects page into settings of FluidSynth's effects.
 * A macro function copies a preset row over the parameter bytes and then calls the plain apply
 * function, which works everything out anew from memory. A caller therefore stores its byte first,
 * and changes to single parameters must follow the macro, which overwrites them. The effects
 * belong to the whole module, so the block argument has no influence.
 */
#include "effects.h"

#include <algorithm>
#include <array>

namespace gssynth {
namespace {

// Low address bytes in the effects page. The macro tables are copied in one run starting just
// after the macro byte, so their columns must keep the order of these addresses.
constexpr int kReverbMacro = 0x30;
constexpr int kReverbCharacter = 0x31;
constexpr int kReverbPreLpf = 0x32;
constexpr int kReverbLevel = 0x33;
constexpr int kReverbTime = 0x34;
constexpr int kChorusMacro = 0x38;
constexpr int kChorusLevel = 0x3A;
constexpr int kChorusFeedback = 0x3B;
constexpr int kChorusRate = 0x3D;
constexpr int kChorusDepth = 0x3E;
// FluidSynth takes -1 as every effects group.
constexpr int kAllGroups = -1;

// Character, pre-LPF, level, time, delay feedback: Room 1 ... Panning Delay.
constexpr std::array<std::array<std::uint8_t, 5>, 8> kReverbMacros = {{
    {0, 3, 64, 80, 0},
    {1, 4, 64, 56, 0},
    {2, 0, 64, 64, 0},
    {3, 4, 64, 72, 0},
    {4, 0, 64, 64, 0},
    {5, 0, 64, 88, 0},
    {6, 0, 64, 32, 40},
    {7, 0, 64, 64, 32},
}};

// Pre-LPF, level, feedback, delay, rate, depth: Chorus 1 ... Short Delay (FB).
constexpr std::array<std::array<std::uint8_t, 6>, 8> kChorusMacros = {{
    {0, 64, 0, 112, 3, 5},
    {0, 64, 5, 80, 9, 19},
    {0, 64, 8, 80, 3, 19},
    {0, 64, 16, 64, 9, 16},
    {0, 64, 64, 127, 2, 24},
    {0, 64, 112, 127, 1, 5},
    {0, 64, 0, 127, 0, 127},
    {0, 64, 80, 127, 0, 127},
}};

// What each reverb character is on FluidSynth's one reverb: room size at time 64,
// damping and stereo width. The delays have no echo of their own there.
struct ReverbShape {
    double roomSize;
    double damping;
    double width;
};
constexpr std::array<ReverbShape, 8> kReverbShapes = {{
    {0.45, 0.5, 0.6},
    {0.55, 0.4, 0.7},
    {0.6, 0.3, 0.8},
    {0.8, 0.3, 1.0},
    {0.85, 0.25, 1.0},
    {0.75, 0.1, 1.0},
    {0.4, 0.6, 0.5},
    {0.4, 0.6, 1.0},
}};

} // namespace

void applyReverbMacro(SynthState& state, int block) {
    auto& effects = state.memory.effects;
    // The mask keeps the index inside the table: 9 picks row 1, while memory still holds 9.
    const auto& macro = kReverbMacros[effects[kReverbMacro] & 7];
    std::copy(macro.begin(), macro.end(), effects.begin() + kReverbCharacter);
    applyReverb(state, block);
}

void applyReverb(SynthState& state, int) {
    const auto& effects = state.memory.effects;
    const ReverbShape& shape = kReverbShapes[effects[kReverbCharacter] & 7];
    // Time 64 gives a factor of about 1.004, so the table's size holds nearly as it stands. Time 0
    // halves it, and a size of 0.85 at time 127 would be 1.275 and is cut to 1.
    const double roomSize =
        std::clamp(shape.roomSize * (0.5 + effects[kReverbTime] / 127.0), 0.0, 1.0);
    // The pre-LPF has no counterpart here and becomes extra damping, up to 0.6 at its highest step
    // of 7.
    const double damping =
        std::clamp(shape.damping + (effects[kReverbPreLpf] & 7) * 0.6 / 7.0, 0.0, 1.0);
    fluid_synth_set_reverb_group_roomsize(state.synth, kAllGroups, roomSize);
    fluid_synth_set_reverb_group_damp(state.synth, kAllGroups, damping);
    fluid_synth_set_reverb_group_width(state.synth, kAllGroups, shape.width);
    fluid_synth_set_reverb_group_level(state.synth, kAllGroups, effects[kReverbLevel] / 127.0);
}

void applyChorusMacro(SynthState& state, int block) {
    auto& effects = state.memory.effects;
    const auto& macro = kChorusMacros[effects[kChorusMacro] & 7];
    std::copy(macro.begin(), macro.end(), effects.begin() + kChorusMacro + 1);
    applyChorus(state, block);
}

// FluidSynth's chorus has no pre-delay and no feedback: more feedback becomes more voices.
void applyChorus(SynthState& state, int) {
    const auto& effects = state.memory.effects;
    // Feedback 8 keeps 3 voices, 64 gives 7 and 127 gives 10.
    fluid_synth_set_chorus_group_nr(state.synth, kAllGroups, 3 + effects[kChorusFeedback] / 16);
    fluid_synth_set_chorus_group_level(state.synth, kAllGroups,
                                       effects[kChorusLevel] * 4.0 / 127.0);
    // Rate 3 gives 0.34 Hz; from 62 upwards the speed stays at 5 Hz, the top of FluidSynth's
    // range.
    fluid_synth_set_chorus_group_speed(state.synth, kAllGroups,
                                       std::clamp(0.1 + effects[kChorusRate] * 0.08, 0.1, 5.0));
    fluid_synth_set_chorus_group_depth(state.synth, kAllGroups, effects[kChorusDepth] * 0.3);
}

} // namespace gssynth
