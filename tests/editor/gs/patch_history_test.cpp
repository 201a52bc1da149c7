// The steps of Undo and Redo.
#include "gs/patch_history.h"

#include <gtest/gtest.h>

namespace {

// Fills all four bytes with one value, so the first byte alone identifies a state; undoAll relies
// on that.
gs::PatchStream patch(std::uint8_t value) {
    return gs::PatchStream(4, value);
}

using gs::StepKind;

// Undoes until undoStep returns nothing and notes the first byte of each state it hands back. The
// result runs from the newest restored state to the oldest and leaves the history with nothing to
// undo.
std::vector<std::uint8_t> undoAll(gs::PatchHistory& history) {
    std::vector<std::uint8_t> seen;
    while (const auto step = gs::undoStep(history)) {
        seen.push_back((*step->stream)[0]);
    }
    return seen;
}

TEST(PatchHistoryTest, AGestureIsOneStepAndEveryOtherChangeIsAStepOfItsOwn) {
    gs::PatchHistory history;
    gs::startHistory(history, patch(0));
    const gs::GestureKey level{74, 1};
    for (std::uint8_t v = 1; v <= 5; ++v) {
        gs::recordStep(history, StepKind::Parameter, patch(v), level);
    }
    gs::endGesture(history);
    // Has the same key as the five changes above. Without the endGesture before it, this change
    // would count as part of their step.
    gs::recordStep(history, StepKind::Parameter, patch(6), level); // a new gesture
    gs::recordStep(history, StepKind::Parameter, patch(7), gs::GestureKey{74, 2});
    gs::recordStep(history, StepKind::Parameter, patch(8)); // a list: no gesture
    gs::recordStep(history, StepKind::Parameter, patch(9));
    gs::recordStep(history, StepKind::WholePatch, patch(10));
    // Repeats the key of patch(7), but the steps recorded in between keep it from joining that
    // one.
    gs::recordStep(history, StepKind::Parameter, patch(11), gs::GestureKey{74, 2});
    // An undo yields the state before the step, so the steps ending at 11, 10, 9, 8, 7, 6 and 5
    // give back 10 down to 5 and then 0. The values 1 to 4 do not appear, because the gesture kept
    // just its last state.
    EXPECT_EQ(undoAll(history), (std::vector<std::uint8_t>{10, 9, 8, 7, 6, 5, 0}));
}

TEST(PatchHistoryTest, UndoAndRedoWalkTheStepsAndANewChangeDropsWhatCouldBeRedone) {
    gs::PatchHistory history;
    gs::startHistory(history, patch(0));
    gs::recordStep(history, StepKind::Parameter, patch(1));
    gs::recordStep(history, StepKind::WholePatch, patch(2));
    auto step = gs::undoStep(history);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::WholePatch) << "the kind of the step undone";
    // The kind belongs to the step taken back, while the stream is the state before it: undoing
    // the change from 1 to 2 gives 1.
    EXPECT_EQ(*step->stream, patch(1));
    step = gs::redoStep(history);
    ASSERT_TRUE(step);
    EXPECT_EQ(step->kind, StepKind::WholePatch);
    EXPECT_EQ(*step->stream, patch(2));
    EXPECT_FALSE(gs::redoStep(history));
    gs::undoStep(history);
    gs::undoStep(history);
    EXPECT_FALSE(gs::canUndo(history));
    // Both steps can be redone at this point. Recording drops the two of them, so the final
    // undoAll meets 0 and neither 1 nor 2.
    gs::recordStep(history, StepKind::Parameter, patch(3));
    EXPECT_FALSE(gs::canRedo(history));
    EXPECT_EQ(undoAll(history), (std::vector<std::uint8_t>{0}));
}

TEST(PatchHistoryTest, ChangesThatChangeNothingAreNoSteps) {
    gs::PatchHistory history;
    gs::startHistory(history, patch(0));
    gs::recordStep(history, StepKind::WholePatch, patch(0)); // New on an unchanged patch
    EXPECT_FALSE(gs::canUndo(history));
    const gs::GestureKey pan{77, 3};
    gs::recordStep(history, StepKind::Parameter, patch(1), pan);
    // The gesture ends up where it began, so the step it had opened disappears again.
    gs::recordStep(history, StepKind::Parameter, patch(0), pan); // dragged back
    EXPECT_FALSE(gs::canUndo(history));
    gs::recordStep(history, StepKind::Parameter, patch(2), pan);
    EXPECT_EQ(undoAll(history), (std::vector<std::uint8_t>{0}));
}

TEST(PatchHistoryTest, KeepsTheLatestStepsUpToItsDepth) {
    gs::PatchHistory history;
    gs::startHistory(history, gs::PatchStream{0, 0});
    const int steps = static_cast<int>(gs::kHistoryDepth) + 50;
    for (int i = 1; i <= steps; ++i) {
        // The counter outgrows seven bits, so it is split over two bytes: 150 is stored as 1 and
        // 22, since 1 * 128 + 22 = 150.
        gs::recordStep(history, StepKind::Parameter,
                       gs::PatchStream{static_cast<std::uint8_t>(i >> 7),
                                       static_cast<std::uint8_t>(i & 0x7F)});
    }
    int undone = 0;
    gs::PatchStream last;
    while (const auto step = gs::undoStep(history)) {
        last = *step->stream;
        ++undone;
    }
    EXPECT_GE(gs::kHistoryDepth, 100u);
    EXPECT_EQ(undone, static_cast<int>(gs::kHistoryDepth));
    // The newest state is depth + 50, and undoing depth times leads back to 50. The 50 oldest
    // steps have been dropped, so the start state 0 is out of reach.
    EXPECT_EQ(last[0] * 128 + last[1], 50);
}

} // namespace
