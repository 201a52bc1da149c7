// The windows of exploring sounds on the real start-up, with the capture port as the module:
// what was sent is taken into a patch as the module's memory takes data sets.
#pragma once

#include "../../platform/window_access.h"
#include "../midi/setup_fixture.h"
#include "explore/sounds/patch_randomizer.h"
#include "explore/windows/explore_state.h"
#include "explore_fixtures.h"
#include "files/patch_file.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <sstream>

namespace explore::test {

constexpr WPARAM kMixerCommand = 1284;
constexpr WPARAM kMorphCommand = 2236;
constexpr WPARAM kRandomizeCommand = 2254;
constexpr WPARAM kUndoCommand = 1247;

inline std::vector<std::uint8_t> bytesOf(const std::string& hex) {
    std::istringstream in(hex);
    std::vector<std::uint8_t> bytes;
    unsigned byte = 0;
    while (in >> std::hex >> byte) {
        bytes.push_back(static_cast<std::uint8_t>(byte));
    }
    return bytes;
}

class ExploreWindowTest : public midi::test::MidiSetupTest {
protected:
    void TearDown() override {
        exploreState() = {};
        MidiSetupTest::TearDown();
    }

    gs::PatchStore& patch() { return frame::patchState().patchStore; }

    // The module's memory after every data set it was sent since the start.
    gs::PatchStore module() const {
        gs::PatchStore memory = defaultPatch();
        for (const std::string& hex : captured()) {
            if (hex.rfind("F0", 0) == 0) {
                gs::receiveDataSet(memory, bytesOf(hex));
            }
        }
        return memory;
    }

    std::uint8_t onModule(int number, int block) const {
        gs::PatchStore memory = module();
        return gs::lookupParam(memory, number, block).current[0];
    }

    // Whatever the window posted to itself, sent and paced, has gone out.
    void settle() {
        pumpMessagesUntil([] { return !exploreState().morph.sending; }, std::chrono::seconds(60));
        pumpMessagesUntil([] { return false; }, std::chrono::milliseconds(30));
    }

    static void click(HWND dialog, int id) {
        auto* button = qobject_cast<QAbstractButton*>(widgetOf(GetDlgItem(dialog, id)));
        ASSERT_NE(button, nullptr) << id;
        button->click();
    }

    // A patch some way from the defaults: other tones, levels, pans, sends and effects.
    static gs::PatchStore otherPatch(unsigned seed) {
        gs::PatchStore store = defaultPatch();
        RandomizeChoice choice;
        choice.blocks.fill(true);
        for (RandomGroup group :
             {RandomGroup::Tones, RandomGroup::LevelsAndPans, RandomGroup::ReverbAndChorus}) {
            choice.groups[static_cast<std::size_t>(group)] = true;
        }
        choice.change = kMostChange;
        std::mt19937 random(seed);
        randomizePatch(store, choice, random);
        return store;
    }
};

} // namespace explore::test
