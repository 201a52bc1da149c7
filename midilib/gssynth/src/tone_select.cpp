/*
 * Selects a preset for a channel, falling back to a nearby one when the SoundFont lacks the exact
 * choice. The channel keeps its preset when no candidate exists.
 */
#include "tone_select.h"

#include <initializer_list>

namespace gssynth {
namespace {

constexpr int kDrumBank = 128;

bool selectPreset(fluid_synth_t* synth, int soundFontId, int channel, int bank, int program) {
    fluid_sfont_t* font = fluid_synth_get_sfont_by_id(synth, soundFontId);
    if (font == nullptr || fluid_sfont_get_preset(font, bank, program) == nullptr) {
        return false;
    }
    return fluid_synth_program_select(synth, channel, soundFontId, bank, program) == FLUID_OK;
}

} // namespace

bool selectTone(fluid_synth_t* synth, int soundFontId, int channel, bool rhythm, int bank,
                int program) {
    if (rhythm) {
        // Drum kits differ by program: 25 tries 25, then 24, then 0.
        for (int kit : {program, program & ~7, 0}) {
            if (selectPreset(synth, soundFontId, channel, kDrumBank, kit)) {
                return true;
            }
        }
        return false;
    }
    // Melodic tones keep their program and vary the bank: 10 tries 10, then 8, then 0.
    for (int candidate : {bank, bank & ~7, 0}) {
        if (selectPreset(synth, soundFontId, channel, candidate, program)) {
            return true;
        }
    }
    return false;
}

} // namespace gssynth
