// Patches and a module for the tests of exploring sounds: a module that takes data sets as
// the real one does, and the checks every patch the module is given must pass.
#pragma once

#include "gs/data_set_receiver.h"
#include "gs/gs_message.h"
#include "gs/param_ranges.h"
#include "gs/patch_midi.h"
#include "gs/patch_store.h"
#include "gs/tone_list.h"
#include "gs/value_table.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace explore::test {

inline gs::PatchStore defaultPatch() {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    return store;
}

inline bool sameBytes(const gs::PatchStore& a, const gs::PatchStore& b) {
    for (std::size_t i = 0; i < a.system.size(); ++i) {
        if (a.system[i].current != b.system[i].current) {
            return false;
        }
    }
    return a.parts == b.parts;
}

inline int shown(gs::PatchStore store, int number, int block) {
    gs::ValueTable values{};
    gs::loadValueTable(store, values, block);
    return values[static_cast<std::size_t>(number)];
}

// Every value in its range, kits of the kit list on rhythm Parts, the voice reserve within
// 24; an empty text when all hold.
inline std::string faultOf(gs::PatchStore store) {
    gs::ValueTable values{};
    int reserve = 0;
    for (int block = 0; block < gs::kBlockCount; ++block) {
        gs::loadValueTable(store, values, block);
        for (const gs::RangeRun& run : gs::kRangeRuns) {
            for (int n = std::max(run.first, 1); n <= run.last; ++n) {
                if (run.kind != gs::ControlKind::NoControl &&
                    (values[static_cast<std::size_t>(n)] < run.minimum ||
                     values[static_cast<std::size_t>(n)] > run.maximum)) {
                    return "parameter " + std::to_string(n) + " of block " + std::to_string(block) +
                           " is " + std::to_string(values[static_cast<std::size_t>(n)]);
                }
            }
        }
        const auto tone = gs::lookupParam(store, gs::kParamToneNumber, block).current;
        const bool rhythm = values[gs::kParamPartType] != 0;
        if (gs::toneToPosition(tone[0], tone[1], rhythm) != values[gs::kParamToneNumber] ||
            !gs::positionToTone(values[gs::kParamToneNumber], rhythm)) {
            return "block " + std::to_string(block) + " has no tone of its list";
        }
    }
    for (int b = 0; b < gs::kBlockCount; ++b) {
        reserve += values[static_cast<std::size_t>(gs::kParamVoiceReserve + b)];
    }
    return reserve > 24 ? "voice reserve " + std::to_string(reserve) : "";
}

// Takes every data set into a patch of its own, as the module's memory.
// A module always reachable: MIDI enabled, its ports open without fail.
class ModuleTransmission final : public gs::PatchMidi {
public:
    ModuleTransmission() : memory(defaultPatch()) {}
    void sendEditedEntry(const gs::EntryToSend& entry) override { take(entry); }
    void sendEntry(const gs::EntryToSend& entry, bool, bool isReset, bool force) override {
        if (isReset || force || !std::ranges::equal(entry.current, entry.defaults)) {
            take(entry);
        }
    }
    void runBegins(std::function<void()>) override {}
    void runEnds() override {}
    bool midiEnabled() override { return true; }
    bool openMidiPorts() override { return true; }
    void closeMidiPorts() override {}

    gs::PatchStore memory;
    int count = 0;

private:
    void take(const gs::EntryToSend& entry) {
        const auto message = gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
        EXPECT_EQ(gs::receiveDataSet(memory, message.view()), gs::DataSetOutcome::Applied);
        ++count;
    }
};

} // namespace explore::test
