// Edit Undo and Redo on the real start-up: edits made on the open page as its scroll bars
// report them, whole-patch changes through their commands, and at the capture port what
// each undo sends.
#include "../../support/gs_reset.h"
#include "capture_port_fixture.h"
#include "setup_file_fixture.h"

#include <QWidget>

namespace {

using namespace setup_files;

// The parameter number, not the control's id; gs::controlId turns it into the id that the scroll
// messages carry.
constexpr int kPartPan = 77;

// Each test starts from a running editor. Edits reach it as scroll messages and menu commands, and
// the results are read back from the open page, the menu and the patch state.
class UndoTest : public SetUpFilesTest<EditorTest> {
protected:
    // A failed ASSERT here makes googletest skip the test body, so no test goes on without an
    // editor.
    void SetUp() override {
        EditorTest::SetUp();
        ASSERT_TRUE(startEditor());
        boxes.clear();
    }
};

// Three steps are made: the held arrow (100 to 103), the click back (102) and the pan drag (64 to
// 20). Undo takes them in reverse, so pan changes first and the level then goes 102, 103, 100
// without stopping at 101.
TEST_F(UndoTest, AHeldArrowOrADragIsOneStepAndTheOpenPageShowsWhatUndoRestores) {
    EXPECT_TRUE(menuGrayed(kUndo));
    EXPECT_TRUE(menuGrayed(kRedo));
    scroll(kPartLevel, SB_LINEDOWN, 3); // held: 100 to 103
    scroll(kPartLevel, SB_LINEUP);      // clicked: 102
    const LPARAM pan = MAKELPARAM(0, gs::controlId(kPartPan));
    // The drag is sent message by message, with the thumb position in the low word and the control
    // in the high word. It passes 10 on its way to 20, yet one undo must go straight back to 64.
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_THUMBTRACK,
                MAKELPARAM(10, gs::controlId(kPartPan)));
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_THUMBPOSITION,
                MAKELPARAM(20, gs::controlId(kPartPan)));
    SendMessage(frame::frameState().hwndPage, WM_HSCROLL, SB_ENDSCROLL, pan);
    ASSERT_EQ(shownValue(kPartPan), "20");
    EXPECT_FALSE(menuGrayed(kUndo));

    // Part pan shows its data byte here, 64 in the middle.
    const std::vector<std::pair<WORD, std::pair<std::string, std::string>>> steps = {
        {kUndo, {"102", "64"}}, {kUndo, {"103", "64"}},
        {kUndo, {"100", "64"}}, {kUndo, {"100", "64"}}, // nothing left to undo
        {kRedo, {"103", "64"}}, {kRedo, {"102", "64"}},
        {kRedo, {"102", "20"}}, {kRedo, {"102", "20"}}, // nothing left to redo
    };
    for (const auto& [step, shown] : steps) {
        command(step);
        EXPECT_EQ(shownValue(kPartLevel), shown.first) << step;
        EXPECT_EQ(shownValue(kPartPan), shown.second) << step;
    }
    EXPECT_TRUE(menuGrayed(kRedo));
    // With all steps redone, this undo takes back the pan drag alone and so leaves a redo for the
    // next edit to discard.
    command(kUndo);
    scroll(kPartLevel, SB_LINEDOWN); // a new edit: what could be redone is gone
    EXPECT_TRUE(menuGrayed(kRedo));
    command(kUndo);
    EXPECT_EQ(shownValue(kPartPan), "64");
    EXPECT_EQ(shownValue(kPartLevel), "102");
}

// Level 100 becomes 101, is saved, then becomes 102. Dirty means different from the saved 101, not
// merely edited: undoing past the save to 100 sets the flag again, and redoing to 101 clears it.
TEST_F(UndoTest, TheDirtyFlagFollowsTheSavedPatch) {
    scroll(kPartLevel, SB_LINEDOWN);
    run(kSaveAs, "saved.SCD");
    ASSERT_FALSE(frame::patchState().patchDirty);
    scroll(kPartLevel, SB_LINEDOWN);
    ASSERT_TRUE(frame::patchState().patchDirty);
    const std::vector<std::pair<WORD, bool>> steps = {
        {kUndo, false}, // back at the saved patch
        {kUndo, true},  // before the save
        {kRedo, false},
        {kRedo, true},
    };
    for (const auto& [step, dirty] : steps) {
        command(step);
        EXPECT_EQ(frame::patchState().patchDirty, dirty) << step;
        EXPECT_EQ(menuGrayed(kSave), !dirty) << "Save, after " << step;
    }
}

// Open, a held click, Import, New and one more click make five steps. Each snapshot is taken right
// after its step, so an undo must give back exactly the snapshot before it.
TEST_F(UndoTest, EveryWholePatchChangeIsOneStep) {
    Bytes file = randomPatchFile(7);
    writeFile("opened.SCD", file);
    const Bytes atStart = patchStream();
    run(kOpen, "opened.SCD");
    const Bytes opened = patchStream();
    scroll(kPartLevel, SB_LINEUP, 2);
    const Bytes edited = patchStream();
    // The reset, then master volume 100.
    Bytes setUp = test_support::gsReset();
    setUp.insert(setUp.end(), {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7});
    writeFile("setup.SYX", setUp);
    run(kImport, "setup.SYX");
    const Bytes imported = patchStream();
    answerBox = [](const MessageBoxRecord&) { return IDNO; }; // throw the changes away
    command(kNew);
    scroll(kPartLevel, SB_LINEDOWN);
    ASSERT_FALSE(menuGrayed(kUndo));
    command(kUndo); // the edit after New
    const std::vector<std::pair<const char*, const Bytes*>> undone = {
        {"New", &imported}, {"Import", &edited}, {"the edit", &opened}, {"Open", &atStart}};
    for (const auto& [step, expected] : undone) {
        command(kUndo);
        EXPECT_EQ(patchStream(), *expected) << "undo of " << step;
    }
    EXPECT_TRUE(menuGrayed(kUndo));
    // Three redos bring back Open, the edit and Import. New stays undone, so the last patch is the
    // imported one.
    for (const Bytes* expected : {&opened, &edited, &imported}) {
        command(kRedo);
        EXPECT_EQ(patchStream(), *expected);
    }
    EXPECT_TRUE(frame::patchState().patchDirty) << "the import was not saved";
    EXPECT_EQ(shownValue(kPartLevel), "100") << "the reset of the import, on the open page";
}

TEST_F(UndoTest, KeepsAtLeastAHundredSteps) {
    const Bytes atStart = patchStream();
    // The level swings between 101 and 100, so the 150 edits end where they began, and it is the
    // count of undos that shows none was dropped.
    for (int i = 0; i < 150; ++i) {
        scroll(kPartLevel, i % 2 == 0 ? SB_LINEDOWN : SB_LINEUP);
    }
    int undone = 0;
    while (!menuGrayed(kUndo)) {
        command(kUndo);
        ++undone;
    }
    EXPECT_EQ(undone, 150);
    EXPECT_EQ(patchStream(), atStart);
    EXPECT_FALSE(frame::patchState().patchDirty);
}

TEST_F(UndoTest, CtrlZAndCtrlYWorkFromTheOpenPage) {
    scroll(kPartLevel, SB_LINEDOWN, 5);
    QWidget* bar = widgetOf(GetDlgItem(frame::frameState().hwndPage, gs::controlId(kPartLevel)));
    widgetOf(frame::frameState().hwndPage)->activateWindow();
    bar->setFocus();
    std::vector<std::string> shown;
    // A key reaches the loop as a message posted from Qt's event: two turns of the queue.
    press(bar, Qt::Key_Z, Qt::ControlModifier, "\x1a");
    // The waits are nested because each one only queues its work: the value must be read after
    // Ctrl+Z was handled, and Ctrl+Y pressed after that.
    later([&] {
        later([&] {
            shown.push_back(shownValue(kPartLevel));
            press(bar, Qt::Key_Y, Qt::ControlModifier, "\x19");
            later([&] {
                later([&] {
                    shown.push_back(shownValue(kPartLevel));
                    // The redo has left the patch edited; the flag is cleared so that unsaved
                    // changes have no say in the exit.
                    frame::patchState().patchDirty = false;
                    PostMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kExit, 0);
                });
            });
        });
    });
    // The queued steps run inside this loop, so shown is complete only once the posted exit has
    // ended it.
    EXPECT_EQ(runLoop(), 0);
    EXPECT_EQ(shown, (std::vector<std::string>{"100", "105"}));
}

class UndoMidiTest : public CapturePortTest {
protected:
    // Returns what one command added to the capture, by dropping as many messages as were there
    // before it. This relies on earlier messages staying in place.
    std::vector<std::string> sentBy(WORD step) {
        const std::size_t before = captured().size();
        command(step);
        auto messages = capturedHex();
        messages.erase(messages.begin(), messages.begin() + static_cast<std::ptrdiff_t>(before));
        return messages;
    }
};

// The two level messages differ in the data byte and so in the checksum: 40+11+19+64 is 206 in
// decimal, 78 over 128, and 128 - 78 = 50 (0x32); level 103 gives 47 (0x2F).
TEST_F(UndoMidiTest, UndoSendsOneDataSetForAnEditAndTheWholePatchForAWholePatchStep) {
    scroll(kPartLevel, SB_LINEDOWN, 3); // Part 1's level 103 (0x67)
    const std::string level100 = "F0 41 10 42 12 40 11 19 64 32 F7";
    const std::string level103 = "F0 41 10 42 12 40 11 19 67 2F F7";
    EXPECT_EQ(sentBy(kUndo), std::vector<std::string>{level100});
    EXPECT_EQ(sentBy(kRedo), std::vector<std::string>{level103});
    command(kNew);
    const std::string reset = test_support::kGsResetHex;
    // Only the level differs from the defaults before New, so the reset and one message carry that
    // whole patch. New itself holds nothing but defaults, and its redo sends the reset alone.
    EXPECT_EQ(sentBy(kUndo), (std::vector<std::string>{reset, level103}))
        << "the patch before New, whole";
    EXPECT_EQ(sentBy(kRedo), std::vector<std::string>{reset});
}

} // namespace
