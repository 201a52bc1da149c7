// The dialog "Randomize" on the real start-up: each press is one Undo step and is sent; a
// fixed seed gives valid patches press after press, and Undo walks back through them.
#include "explore/windows/randomize_dialog.h"
#include "gs/byte_stream.h"
#include "gs/patch_engine.h"
#include "pages/undo_steps.h"
#include "window_fixture.h"

namespace explore::test {
namespace {

using namespace std::chrono_literals;

// Drives the randomizer inside the started editor and checks the patch against two references: the
// memory that module() rebuilds from the captured MIDI, and copies or streams of the patch kept
// earlier. One test presses the dialog's button and undoes each press. The other calls
// randomizeOnce() directly with sending off, compares Undo with the stored streams, then repeats
// the first press with a generator of its own. That replay relies on the seed being set before the
// start-up in SetUp.
constexpr int kPartLevel = 74;
constexpr int kPan = 77;

class RandomizeDialog : public ExploreWindowTest {
protected:
    void SetUp() override {
        ExploreWindowTest::SetUp();
        chooseLibraryPorts({midi::test::kCapturePort});
        startWithMidi(1, 1);
    }
    void undo() {
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, kUndoCommand, 0);
        settle();
    }

    // As a member this is built before SetUp runs, so the variable is set when the start-up
    // happens. The 29 must stay equal to the seed of the replay's generator.
    ScopedEnvironment seed{"ZANDOR_RANDOM_SEED", "29"};
};

TEST_F(RandomizeDialog, EachPressOfTheDialogIsSentAndIsOneUndoStep) {
    const gs::PatchStore original = patch();
    const auto shownSelected = withDialogs(
        {{"Randomize",
          [](HWND dialog) {
              CheckRadioButton(dialog, kRandomizeAllPartsId, kRandomizeSelectedPartId,
                               kRandomizeSelectedPartId);
              // Each group box is set one way or the other, so the state the dialog opened with
              // does not matter.
              for (int g = 0; g < kRandomGroupCount; ++g) {
                  CheckDlgButton(dialog, kRandomizeFirstGroupId + g,
                                 g == static_cast<int>(RandomGroup::LevelsAndPans) ? BST_CHECKED
                                                                                   : BST_UNCHECKED);
              }
              SendMessage(dialog, WM_HSCROLL, SB_RIGHT, MAKELPARAM(0, kRandomizeChangeBarId));
              for (int press = 0; press < 3; ++press) {
                  click(dialog, kRandomizePressId);
              }
              // Cancel does not take the presses back: the checks below still expect a changed
              // patch.
              click(dialog, IDCANCEL);
          }}},
        [] { SendMessage(frame::frameState().hwndMain, WM_COMMAND, kRandomizeCommand, 0); });
    EXPECT_EQ(shownSelected, std::vector<std::string>{"Randomize"});
    settle();
    EXPECT_TRUE(sameBytes(module(), patch()));
    EXPECT_EQ(faultOf(patch()), "");
    const int block = frame::patchState().curPartBlock;
    for (int b = 0; b < gs::kBlockCount; ++b) {
        if (b != block) {
            EXPECT_EQ(patch().parts[static_cast<std::size_t>(b)],
                      original.parts[static_cast<std::size_t>(b)]);
        }
    }
    // Without a real change here the Undo checks below would prove nothing.
    EXPECT_FALSE(sameBytes(patch(), original));
    for (int step = 0; step < 3; ++step) {
        undo();
        EXPECT_TRUE(sameBytes(module(), patch())) << "undo " << step << " is sent";
    }
    EXPECT_TRUE(sameBytes(patch(), original));
    EXPECT_EQ(shown(patch(), kPartLevel, block), 100);
    EXPECT_EQ(shown(patch(), kPan, block), 64);
}

TEST_F(RandomizeDialog, AThousandPressesOfAFixedSeedAreValidAndUndoWalksBack) {
    midi::midiState().midiEnabled = 0; // a thousand presses without their pauses
    RandomizeState& state = exploreState().randomize;
    state.allParts = true;
    state.choice.groups.fill(true);
    state.choice.change = 40;
    std::vector<gs::PatchStream> after;
    for (int press = 0; press < 1000; ++press) {
        ASSERT_TRUE(randomizeOnce());
        ASSERT_EQ(faultOf(patch()), "") << "press " << press;
        after.push_back(pages::currentPatchStream());
    }
    // After 1000 presses the patch equals after[999], so the first Undo must give after[998] and
    // the second after[997]. kHistoryDepth may not exceed 1000, or the unsigned index would wrap.
    for (std::size_t back = 1; back < gs::kHistoryDepth; ++back) {
        // Sent directly, since undo() would spend 30 ms in settle() each time.
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, kUndoCommand, 0);
        ASSERT_EQ(pages::currentPatchStream(), after[after.size() - 1 - back]) << back;
    }
    midi::midiState().midiEnabled = 1;

    exploreState().randomize = {};
    std::mt19937 again(29);
    gs::PatchStore replay = defaultPatch();
    RandomizeChoice choice;
    // Matches allParts = true in the presses; groups and change must match them too.
    choice.blocks.fill(true);
    choice.groups.fill(true);
    choice.change = 40;
    randomizePatch(replay, choice, again);
    gs::MemoryReader reader(after.front());
    gs::PatchStore first = defaultPatch();
    gs::PatchOpIo io;
    io.reader = &reader;
    gs::patchOp(first, gs::PatchOp::ReadCurrent, gs::kAllParams, 0, io);
    EXPECT_TRUE(sameBytes(first, replay)) << "the seed fixes the presses";
}

} // namespace
} // namespace explore::test
