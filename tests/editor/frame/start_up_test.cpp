// The real start-up: its order, the configuration it leaves behind and what the user sees.
#include "../../support/message_texts.h"
#include "editor_fixture.h"
#include "frame/base/configuration.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "kzqmidi/toolbar.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/menus.h"
#include "player/player_state.h"

#include <filesystem>

namespace {

const char* const kNotYetAvailable = "Not yet available";

TEST_F(EditorTest, StartsInOrderWithTheMainWindowShownOnlyAtTheEnd) {
    windowsFolder.write("KZQMIDI.INI", "[Zandor!]\nDirSCD=patches\n");
    // DirSCD is written first with a directory the start-up will reject, and only then is the file
    // made read-only. The one file thus brings about both the failed directory writes and the
    // complaint of the directory check.
    std::filesystem::permissions(windowsFolder.file("KZQMIDI.INI"),
                                 std::filesystem::perms::owner_read);
    std::vector<bool> shownAtBox;
    // The main window's handle is read afresh at each box, because the first boxes may come before
    // there is a window; a null handle counts as not visible.
    onBox = [&shownAtBox](const MessageBoxRecord&) {
        shownAtBox.push_back(IsWindowVisible(frame::frameState().hwndMain) != FALSE);
    };

    ASSERT_TRUE(startEditor());

    // Three failed directory writes, the MIDI set-up's message held back until the About box
    // has closed, and the directory check; the last step's New asks nothing.
    const std::string cannotWriteIni = test_support::messageText(1024);
    const std::vector<std::string> expected = {cannotWriteIni, cannotWriteIni, cannotWriteIni,
                                               kNoMidiOutput, test_support::messageText(1046)};
    EXPECT_EQ(boxTexts(), expected);
    // One entry for each box, so the window was still hidden even at the last of the five.
    EXPECT_EQ(shownAtBox, (std::vector<bool>{false, false, false, false, false}));
    EXPECT_EQ(boxes[0].caption, "Zandor!");
    EXPECT_EQ(boxes[0].type, MB_ICONHAND | MB_OK | MB_TASKMODAL);
    EXPECT_EQ(frame::frameState().fileDirectories.szDirSCD, frame::frameState().szProgramDir)
        << "the bad directory is the program directory for this run";
    EXPECT_EQ(frame::frameState().curPageCmd, 2247) << "Basic Part Settings #1 is open";
    EXPECT_NE(frame::frameState().hwndPage, nullptr);
    EXPECT_NE(frame::frameState().hMenuMain, nullptr);
    EXPECT_FALSE(player::playerState().fanfareMemory.empty());
}

TEST_F(EditorTest, FirstStartWritesTheDirectoryKeysWithTheDefaults) {
    ASSERT_TRUE(startEditor());
    EXPECT_EQ(boxTexts(), std::vector<std::string>{kNoMidiOutput});
    EXPECT_EQ(frame::frameState().szPortInThru, "");
    EXPECT_EQ(frame::frameState().szPortOutSysEx, "Microsoft MIDI Mapper");
    EXPECT_EQ(frame::frameState().szPortOutThru, "Microsoft MIDI Mapper");
    const std::string& dir = frame::frameState().szProgramDir;
    EXPECT_EQ(dir, std::filesystem::path(TEST_PROGRAM_PATH).parent_path().string());
    // The whole file is compared, so the port names checked above must be in memory only: a key
    // for any of them, or another order of the directories, would fail here.
    EXPECT_EQ(windowsFolder.read("KZQMIDI.INI"),
              "[Zandor!]\nDirSCD=" + dir + "\nDirMPS=" + dir + "\nDirMID=" + dir + "\n");
}

TEST_F(EditorTest, MainWindowHoldsTheToolbarAndPartOneSelected) {
    ASSERT_TRUE(startEditor());
    char caption[32] = {};
    GetWindowText(frame::frameState().hwndMain, caption, sizeof caption);
    // The no-break space takes two bytes in UTF-8, so the caption is 19 bytes and fits the buffer
    // with its ending null.
    EXPECT_STREQ(caption, "Zandor!\u00A0- UNTITLED") << "the start-up ends with New";
    EXPECT_EQ(SendMessage(frame::frameState().hwndToolBar, TOOLBAR_BUTTONCOUNT, 0, 0), 12);
    EXPECT_EQ(frame::patchState().curPartBlock, 1);
    // The sixteen Part buttons have the ids 3225 to 3240, and exactly the first is checked.
    for (int id = 3225; id <= 3240; ++id) {
        EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndMain, id), id == 3225 ? 1u : 0u) << id;
    }
}

TEST_F(EditorTest, PartButtonsSelectBlocks) {
    ASSERT_TRUE(startEditor());
    // A Part's button id is 3224 plus its number: Part 10 is 3234, Part 11 is 3235.
    const auto click = [](int part) {
        SendMessage(GetDlgItem(frame::frameState().hwndMain, 3224 + part), BM_CLICK, 0, 0);
    };
    // Blocks do not follow the Part numbers: Part 1 is block 1, but Part 10 is block 0 and Part 11
    // is block 10.
    click(10);
    EXPECT_EQ(frame::patchState().curPartBlock, 0);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndMain, 3234), 1u);
    EXPECT_EQ(IsDlgButtonChecked(frame::frameState().hwndMain, 3225), 0u);
    EXPECT_NE(frame::patchState().valueTable[71], 0) << "Part 10 is the rhythm Part";
    click(11);
    EXPECT_EQ(frame::patchState().curPartBlock, 10);
    EXPECT_EQ(frame::patchState().valueTable[71], 0);

    // The selected Part again: the shown values are not even reloaded.
    frame::patchState().valueTable[71] = 77;
    // 77 serves as a mark: this value was 0 when Part 11 was first selected, so a reload would
    // wipe the mark out.
    click(11);
    EXPECT_EQ(frame::patchState().curPartBlock, 10);
    EXPECT_EQ(frame::patchState().valueTable[71], 77);
    // 3224 lies one below Part 1's button, where the id rule would give a Part 0.
    EXPECT_EQ(SendMessage(frame::frameState().hwndMain, WM_COMMAND, 3224, 0), 0)
        << "the toolbar's own notifications are no Part";
}

TEST_F(EditorTest, SaveIsGrayedUntilThePatchChanges) {
    ASSERT_TRUE(startEditor());
    SendMessage(frame::frameState().hwndMain, WM_INITMENU, 0, 0);
    EXPECT_TRUE(GetMenuState(frame::frameState().hMenuMain, 1227, MF_BYCOMMAND) & MF_GRAYED);
    frame::patchState().patchDirty = true;
    // The flag is set directly, without an edit, so the message that precedes an opening menu is
    // sent again before the item's state is read a second time.
    SendMessage(frame::frameState().hwndMain, WM_INITMENU, 0, 0);
    EXPECT_FALSE(GetMenuState(frame::frameState().hMenuMain, 1227, MF_BYCOMMAND) & MF_GRAYED);
}

TEST_F(EditorTest, CloseGoesThroughExitAndEndsTheLoop) {
    ASSERT_TRUE(startEditor());
    // Drops the start-up's box about the missing MIDI output, so that the last check speaks of the
    // close alone.
    boxes.clear();
    // The window manager's close request (the close box, Alt+F4) arrives as this event.
    later([] { widgetOf(frame::frameState().hwndMain)->close(); });
    // The close was queued beforehand because this call returns only when the loop has ended.
    EXPECT_EQ(runLoop(), 0);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(EditorTest, CommandsWithoutHandlersSayNotYetAvailable) {
    ASSERT_TRUE(startEditor());
    boxes.clear();
    EXPECT_EQ(SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1280, 0), 1) << "Local";
    EXPECT_EQ(SendMessage(frame::frameState().hwndMain, WM_COMMAND, 4000, 0), 1);
    // An assertion that stops the test, since the lines below index both boxes.
    ASSERT_EQ(boxes.size(), 2u);
    EXPECT_EQ(boxes[0].text, kNotYetAvailable);
    EXPECT_EQ(boxes[0].type, MB_ICONASTERISK | MB_OK | MB_TASKMODAL);
    EXPECT_EQ(boxes[1].text, kNotYetAvailable);
}

TEST_F(EditorTest, PanicWithoutMidiSaysNothing) {
    ASSERT_TRUE(startEditor());
    boxes.clear();
    EXPECT_EQ(SendMessage(frame::frameState().hwndMain, WM_COMMAND, 2324, 0), 1);
    // The streamed text is evaluated only when the check fails, so front() is never called on an
    // empty list.
    EXPECT_TRUE(boxes.empty()) << boxes.front().text;
}

} // namespace
