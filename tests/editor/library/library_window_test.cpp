// The Patch Library window on the real start-up, with the bytes at the capture port: the
// list, the search, audition by differences, Use, Escape, A/B and Compare.
#include "../../support/gs_reset.h"
#include "files/multi_part_dialog.h"
#include "library/library_folder.h"
#include "library_window_fixture.h"
#include "pages/undo_steps.h"

#include <sys/stat.h>

namespace {

using setup_files::command;
using setup_files::patchStream;
using Names = std::vector<std::string>;
using library_test::setUpTreeFiles;

TEST_F(LibraryWindowTest, OpensWithTheSearchFocusedAndListsTheTreeInColumns) {
    openLibrary();
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(search()));
    // The order ignores case: by byte values the capitals would come first, and Fretless Room.SCD
    // and Power Hall.SYX would stand above broken.SCD. The row numbers used below (0, 1 and 5)
    // depend on this order.
    EXPECT_EQ(shownNames(), (Names{"broken.SCD", "Fretless Room.SCD", "Power Hall.SYX",
                                   "runaway.SYX", "strings pair.mps", "tief bass.MID"}))
        << "sorted by name";
    EXPECT_EQ(cell(1, library::kPartsColumn), "1 Fretless Bass, 2 Choir Aahs");
    EXPECT_EQ(cell(1, library::kEffectsColumn), "Room 1, Chorus 3");
    EXPECT_EQ(cell(5, library::kFolderColumn), "My Songs/Bässe");
    EXPECT_EQ(cell(5, library::kKindColumn), "MIDI File");
    EXPECT_EQ(cell(0, library::kPartsColumn), "damaged: not a patch file");
    // Two files of the tree are damaged, so a box for each would make at least two.
    EXPECT_TRUE(boxes.empty() || boxes.size() == 1) << "no box for a damaged file";
    char status[128] = {};
    GetDlgItemText(window(), library::kStatusId, status, sizeof status);
    EXPECT_STREQ(status, "6 files, 6 shown");
}

TEST_F(LibraryWindowTest, TypingFiltersArrowsAuditionByDifferencesAndEscapeRestores) {
    openLibrary();
    const auto before = patchStream();
    // A copy, not a reference: it stays the fixed point for the expected differences whatever
    // happens to the editor's patch meanwhile.
    const gs::PatchStore current = frame::patchState().patchStore;
    type("bass");
    EXPECT_EQ(shownNames(), (Names{"Fretless Room.SCD", "tief bass.MID"}));
    // The mark is the number of messages captured so far, so sentSince(mark) gives just what the
    // next action sends. It is taken anew before each step, after the earlier traffic has run out.
    std::size_t mark = capturedHex().size();
    // The key goes to the search field, which has the focus, yet it is the list's row that must
    // move.
    key(Qt::Key_Down);
    EXPECT_EQ(focusedRow(), 0);
    const gs::PatchStore fretless = *library::entryPatch(entryNamed("Fretless Room.SCD")).patch;
    const auto toFretless = differences(current, fretless);
    // Without this check two empty lists would compare equal below, and the test would pass with
    // nothing sent.
    ASSERT_FALSE(toFretless.empty());
    EXPECT_EQ(sentSince(mark), toFretless) << "only what differs, no reset";
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(search())) << "the field keeps the focus";
    char field[32] = {};
    GetWindowText(search(), field, sizeof field);
    EXPECT_STREQ(field, "bass");

    mark = capturedHex().size();
    key(Qt::Key_Down);
    const gs::PatchStore slap = *library::entryPatch(entryNamed("tief bass.MID")).patch;
    // The base is the entry heard before, not the current patch. Part 2, which the first file set
    // to Choir Aahs, has to be put back here although the second file lists Part 3 alone;
    // differences from the current patch would miss it.
    EXPECT_EQ(sentSince(mark), differences(fretless, slap)) << "from what the module holds";
    mark = capturedHex().size();
    key(Qt::Key_Up);
    EXPECT_EQ(sentSince(mark), differences(slap, fretless));
    EXPECT_EQ(patchStream(), before) << "audition never changes the patch";

    mark = capturedHex().size();
    key(Qt::Key_Escape);
    EXPECT_EQ(window(), nullptr);
    // The last Up brought back Fretless Room.SCD, so the way home starts there and not from the
    // file heard in between.
    EXPECT_EQ(sentSince(mark), differences(fretless, current));
    EXPECT_EQ(patchStream(), before);
}

TEST_F(LibraryWindowTest, EnterUsesTheEntryAsOpenWouldInOneUndoStep) {
    openLibrary();
    const auto before = patchStream();
    type("fretless");
    key(Qt::Key_Down);
    std::size_t mark = capturedHex().size();
    key(Qt::Key_Return);
    // The sends and the resulting patch are kept as the yardstick for the run through Open at the
    // end of the test.
    const auto usedSends = sentSince(mark);
    const auto used = patchStream();
    EXPECT_NE(used, before);
    EXPECT_EQ(frame::patchState().szCurPatchFile, entryNamed("Fretless Room.SCD").path);
    ASSERT_FALSE(usedSends.empty());
    EXPECT_EQ(usedSends.front(), test_support::kGsResetHex) << "a whole send, as Open makes";
    mark = capturedHex().size();
    key(Qt::Key_Escape);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(sentSince(mark).empty()) << "the module holds the patch already";

    // Undo takes the patch back to its state before Use, so that Open below starts from the same
    // point and its patch and sends can be compared with those of Use.
    command(cmd::kUndo);
    EXPECT_EQ(patchStream(), before) << "one step";
    frame::patchState().patchDirty = false;
    chooseFileOnce(entryNamed("Fretless Room.SCD").path);
    mark = capturedHex().size();
    command(cmd::kOpen);
    EXPECT_EQ(patchStream(), used);
    EXPECT_EQ(sentSince(mark), usedSends) << "the same sends as Open";
}

TEST_F(LibraryWindowTest, UseOfAMidiexEntryIsAnImport) {
    openLibrary();
    type("power");
    key(Qt::Key_Down);
    // Cleared right before the action, so that the count below covers the boxes of Use alone; the
    // same is done before Import.
    boxes.clear();
    std::size_t mark = capturedHex().size();
    // SendMessage returns only after the window has handled the command, so the sends and the
    // boxes can be read straight away without pumping the queue.
    SendMessage(window(), WM_COMMAND, IDOK, 0);
    const auto usedSends = sentSince(mark);
    const auto used = patchStream();
    ASSERT_EQ(boxes.size(), 1u) << "Import's own note";
    // Import has to start from the patch that Use started from, or the two results could not be
    // compared.
    command(cmd::kUndo);
    chooseFileOnce(entryNamed("Power Hall.SYX").path);
    boxes.clear();
    mark = capturedHex().size();
    command(cmd::kImport);
    EXPECT_EQ(patchStream(), used);
    EXPECT_EQ(sentSince(mark), usedSends);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(LibraryWindowTest, CtrlBAlternatesBetweenTheCurrentPatchAndTheEntry) {
    openLibrary();
    const gs::PatchStore current = frame::patchState().patchStore;
    type("slap");
    key(Qt::Key_Down);
    const gs::PatchStore slap = *library::entryPatch(entryNamed("tief bass.MID")).patch;
    for (int round = 0; round < 3; ++round) {
        std::size_t mark = capturedHex().size();
        // The text is the control character that Ctrl+B types, code 2 as B is the second letter,
        // so the event looks like one from a keyboard.
        key(Qt::Key_B, Qt::ControlModifier, QString(QChar(2)));
        EXPECT_EQ(sentSince(mark), differences(slap, current)) << round;
        mark = capturedHex().size();
        // The second switch of each round goes through the command instead of the key, so both
        // ways must work on the same state. Repeating the pair three times shows that the
        // differences do not drift or run empty after the first change.
        SendMessage(window(), WM_COMMAND, library::kAbId, 0);
        EXPECT_EQ(sentSince(mark), differences(current, slap)) << round;
    }
    std::size_t mark = capturedHex().size();
    // Each round ends on the entry, so the module does not hold the current patch here and closing
    // has something to send back.
    SendMessage(window(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(sentSince(mark), differences(slap, current)) << "closing restores";
}

TEST_F(LibraryWindowTest, EditsAndWholeSendsMadeWhileAnEntryIsHeardAreTakenIntoAccount) {
    openLibrary();
    type("bass");
    key(Qt::Key_Down);
    // Models what the module holds: it starts as the patch of the entry and is kept up to date by
    // hand as the test makes edits.
    gs::PatchStore heard = *library::entryPatch(entryNamed("Fretless Room.SCD")).patch;
    // An edit on the open page reaches the module over what it holds.
    std::size_t mark = capturedHex().size();
    setup_files::scroll(setup_files::kPartLevel, SB_LINELEFT);
    ASSERT_EQ(sentSince(mark).size(), 1u);
    // Gives the bytes of the current Part's level in whichever store is passed, as a view into
    // that store. The copy below can therefore read from one store and write into the other.
    const auto level = [](gs::PatchStore& patch) {
        return gs::lookupParam(patch, setup_files::kPartLevel, frame::patchState().curPartBlock)
            .current;
    };
    // The edit went to the editor's patch and, as a single message, to the module on top of the
    // entry. Carrying the new level into the model keeps it equal to the module; without that, the
    // differences expected below would start from a level the module no longer has.
    std::ranges::copy(level(frame::patchState().patchStore), level(heard).begin());
    mark = capturedHex().size();
    key(Qt::Key_Down);
    const gs::PatchStore slap = *library::entryPatch(entryNamed("tief bass.MID")).patch;
    EXPECT_EQ(sentSince(mark), differences(heard, slap));

    // After a whole send the module holds the patch: there is nothing to put back.
    command(cmd::kResetToCurrent);
    mark = capturedHex().size();
    SendMessage(window(), WM_COMMAND, IDCANCEL, 0);
    EXPECT_EQ(window(), nullptr);
    EXPECT_TRUE(sentSince(mark).empty());
}

TEST_F(LibraryWindowTest, AMultiPartEntryIsHeardInFreePartsOfTheCurrentPatch) {
    openLibrary();
    type("strings");
    key(Qt::Key_Down);
    // The window's own record of the module's contents is read here, not the editor's patch, which
    // an audition leaves alone.
    const gs::PatchStore& held = library::libraryState().moduleHolds;
    const auto program = [&](int part) {
        // lookupParam takes a store it may write to, hence the cast; the lambda only reads.
        // partToBlock is needed because blocks are not numbered like Parts: block 0 belongs to
        // Part 10.
        return gs::lookupParam(const_cast<gs::PatchStore&>(held), gs::kParamToneNumber,
                               gs::partToBlock(part))
            .current[1];
    };
    // Programs are stored from 0, so 48 is Strings Ensemble and 80 is Square Wave, the two tones
    // of the file. The 0 of Part 3 is Piano 1, which it had before.
    EXPECT_EQ(program(1), 48);
    EXPECT_EQ(program(2), 80);
    EXPECT_EQ(program(3), 0) << "the rest of the current patch stays";
}

TEST_F(LibraryWindowTest, CompareListsEveryDifferingParameterWithBothValues) {
    openLibrary();
    type("fretless");
    key(Qt::Key_Down);
    std::vector<std::string> lines;
    // Queued before the command is sent, because the SendMessage below does not return until the
    // dialog is closed. The lambda has to find the dialog, read its rows and close it with IDOK;
    // lines is filled by the time the test goes on.
    later([&] {
        HWND dialog = FindWindow(nullptr, "Compare");
        ASSERT_NE(dialog, nullptr);
        HWND compared = GetDlgItem(dialog, library::kCompareListId);
        for (int row = 0; row < SendMessage(compared, LVM_GETITEMCOUNT, 0, 0); ++row) {
            std::string line;
            for (int column = 0; column < 3; ++column) {
                char text[64] = {};
                LVITEM item{};
                item.iSubItem = column;
                item.pszText = text;
                item.cchTextMax = sizeof text;
                SendMessage(compared, LVM_GETITEMTEXT, static_cast<WPARAM>(row),
                            reinterpret_cast<LPARAM>(&item));
                // Joins the three cells into one string, such as "Reverb Macro | Hall 2 | Room 1",
                // so that a whole row is compared at once.
                line += (column == 0 ? "" : " | ") + std::string(text);
            }
            lines.push_back(line);
        }
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    SendMessage(window(), WM_COMMAND, library::kCompareId, 0);
    // The program is shown one higher than it is stored: Fretless Bass is stored as 35 and appears
    // as 000-036. The left value is from the current patch, the right one from the entry.
    EXPECT_EQ(lines, (Names{"Reverb Macro | Hall 2 | Room 1",
                            "Part 1 Instrument | 000-001  Piano 1 | 000-036  Fretless Bass",
                            "Part 2 Instrument | 000-001  Piano 1 | 000-053  Choir Aahs"}));
}

TEST_F(LibraryWindowTest, UseOfAMultiPartEntryIsAMultiPartLoadAskingWhere) {
    openLibrary();
    type("strings");
    key(Qt::Key_Down);
    bool asked = false;
    // The load asks its question in a dialog that holds up the SendMessage below, so the answer
    // has to be queued first. The first tone is to go to Part 5, which puts the second in Part 6.
    later([&] {
        HWND dialog = FindWindow(nullptr, "Multi-Part Load");
        ASSERT_NE(dialog, nullptr);
        asked = true;
        SetDlgItemText(dialog, files::kMplStartPartId, "5");
        SetDlgItemText(dialog, files::kMplChannelId, "5");
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    std::size_t mark = capturedHex().size();
    SendMessage(window(), WM_COMMAND, IDOK, 0);
    // The checks inside the queued lambda count only if it ran; this one fails when the dialog
    // never came.
    EXPECT_TRUE(asked);
    // Unlike the audition test, this reads the editor's own patch, because Use changes the patch
    // itself and not just what the module holds.
    const auto program = [](int part) {
        return gs::lookupParam(frame::patchState().patchStore, gs::kParamToneNumber,
                               gs::partToBlock(part))
            .current[1];
    };
    EXPECT_EQ(program(5), 48);
    EXPECT_EQ(program(6), 80);
    EXPECT_EQ(program(1), 0) << "where the load was asked to put it, not where it was heard";
    const auto sent = sentSince(mark);
    ASSERT_FALSE(sent.empty());
    EXPECT_EQ(sent.front(), test_support::kGsResetHex) << "a whole send, as Multi-Part Load";
}

TEST_F(LibraryWindowTest, CompareOfTwoSelectedEntriesNamesBoth) {
    openLibrary();
    type("bass");
    LVITEM select{};
    select.state = select.stateMask = LVIS_SELECTED;
    // An index of -1 applies the state to all rows of the list, and the search has left two. Only
    // the bits named in stateMask are changed, so the selection is set and the focus stays where
    // it is.
    SendMessage(list(), LVM_SETITEMSTATE, static_cast<WPARAM>(-1),
                reinterpret_cast<LPARAM>(&select));
    std::vector<std::string> columns;
    std::string count;
    later([&] {
        HWND dialog = FindWindow(nullptr, "Compare");
        ASSERT_NE(dialog, nullptr);
        HWND compared = GetDlgItem(dialog, library::kCompareListId);
        // The column titles are read from the Qt tree widget behind the list, as they should name
        // the two files and not the current patch.
        auto* header = static_cast<QTreeWidget*>(widgetOf(compared))->headerItem();
        for (int column = 0; column < 3; ++column) {
            columns.push_back(header->text(column).toStdString());
        }
        char text[64] = {};
        GetDlgItemText(dialog, library::kCompareCountId, text, sizeof text);
        count = text;
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    });
    SendMessage(window(), WM_COMMAND, library::kCompareId, 0);
    EXPECT_EQ(columns, (Names{"Parameter", "Fretless Room.SCD", "tief bass.MID"}));
    // The expected number is worked out from the same two files, so the test does not depend on
    // how many parameters they happen to differ in.
    const auto lines =
        library::compareLines(*library::entryPatch(entryNamed("Fretless Room.SCD")).patch,
                              *library::entryPatch(entryNamed("tief bass.MID")).patch);
    EXPECT_EQ(count, std::to_string(lines.size()) + " parameters differ.");
}

TEST_F(LibraryWindowTest, FolderChoosesAnotherFolderKeptInTheIniAndReadsIt) {
    openLibrary();
    TempFolder other;
    library_test::writeTreeFile(other.path(), setUpTreeFiles()[1]);
    // The first answer is a relative path that must be refused, the second a full path that must
    // be taken.
    const std::vector<std::string> typed = {"relative/path", other.path()};
    std::size_t answered = 0;
    // A std::function and not auto, because the lambda queues itself again by name. It captures by
    // reference, which holds as the locals live until the SendMessage below has returned.
    std::function<void()> answer = [&] {
        HWND dialog = FindWindow(nullptr, "Library Folder");
        ASSERT_NE(dialog, nullptr);
        SetDlgItemText(dialog, library::kFolderEditId, typed[answered].c_str());
        // The next answer is queued before IDOK is sent. After the first path answered is 1, below
        // the size of 2, so one more is queued; after the second it is 2 and the chain ends.
        if (++answered < typed.size()) {
            later(answer); // the refused path leaves the dialog open
        }
        SendMessage(dialog, WM_COMMAND, IDOK, 0);
    };
    later(answer);
    boxes.clear();
    SendMessage(window(), WM_COMMAND, library::kFolderId, 0);
    EXPECT_EQ(boxTexts(), Names{"Please give the full path of an existing folder."});
    // scanDone alone could still be true from the first folder; the row count, six before and one
    // now, shows that the new folder is the one listed.
    EXPECT_TRUE(pumpUntil([] { return library::libraryState().scanDone && rowCount() == 1; }));
    EXPECT_EQ(shownNames(), Names{"Power Hall.SYX"});
    char kept[256] = {};
    GetPrivateProfileString("Zandor!", "LibraryDir", "", kept, sizeof kept, "KZQMIDI.INI");
    EXPECT_EQ(kept, other.path());
    // With the window closed, the folder can no longer come from the window's state, so this shows
    // that the choice outlives it.
    library::closePatchLibrary();
    EXPECT_EQ(library::libraryFolder(), other.path());
}

TEST_F(LibraryWindowTest, TheListFollowsTheFolderWhileOpen) {
    openLibrary();
    gs::PatchStore square = library_test::patchWith({{4, 0, 80}}, 0, 0);
    library_test::writeTreeFile(tree.path(), {"Later/square.SCD", files::patchFileBytes(square)});
    std::filesystem::remove(tree.file("broken.SCD"));
    // The two changes may be reported at different times, so the rows are read afresh on each pass
    // until the new file is there and the removed one is gone.
    EXPECT_TRUE(pumpUntil([] {
        const Names names = shownNames();
        return std::ranges::count(names, "square.SCD") == 1 &&
               std::ranges::count(names, "broken.SCD") == 0;
    }));
}

} // namespace

// A FIFO, a loop of links, a closed folder, a sparse 4 GB file and 100,000 files.
class HostileTreeTest : public LibraryWindowTest {
protected:
    // Adds to the six files of the base tree before the window exists, so all of it is met by the
    // first scan.
    void prepareProfiles() override {
        LibraryWindowTest::prepareProfiles();
        ASSERT_EQ(::mkfifo(tree.file("pipe.SYX").c_str(), 0644), 0);
        std::filesystem::create_directories(tree.file("loop/inner"));
        std::filesystem::create_directory_symlink("..", tree.file("loop/inner/up"));
        std::filesystem::create_directory(tree.file("closed"));
        library_test::writeTreeFile(tree.path(), {"closed/shut.SCD", {1}});
        std::filesystem::permissions(tree.file("closed"), std::filesystem::perms::none);
        library_test::writeTreeFile(tree.path(), {"huge.MID", {}});
        std::filesystem::resize_file(tree.file("huge.MID"), std::uintmax_t{4} << 30);
        gs::PatchStore one = library_test::patchWith({{7, 0, 80}}, 1, 2);
        // The bytes are built once and written to all the files, which keeps the set-up of the
        // tree short.
        const auto bytes = files::midiexBytes(one);
        for (int folder = 0; folder < kFolders; ++folder) {
            const std::string name = tree.file("many/f" + std::to_string(folder));
            std::filesystem::create_directories(name);
            for (int file = 0; file < kFilesPerFolder; ++file) {
                // The stream is a temporary that is closed at the end of the statement, so one
                // file at a time is open.
                std::ofstream(name + "/s" + std::to_string(file) + ".SYX", std::ios::binary)
                    .write(reinterpret_cast<const char*>(bytes.data()),
                           static_cast<std::streamsize>(bytes.size()));
            }
        }
    }
    // The rights are given back first, so that the closed folder can be emptied when the tree is
    // deleted.
    void TearDown() override {
        std::filesystem::permissions(tree.file("closed"), std::filesystem::perms::owner_all);
        LibraryWindowTest::TearDown();
    }
    static constexpr int kFolders = 100;
    static constexpr int kFilesPerFolder = 1000;
};

TEST_F(HostileTreeTest, TheWindowTakesInputWhileTheListFillsAndNothingBlocksIt) {
    // Opened by the bare command, since openLibrary() waits until the scan is done and the test
    // has to look at the window before that.
    setup_files::command(cmd::kPatchLibrary);
    ASSERT_NE(window(), nullptr);
    ASSERT_TRUE(pumpUntil([] { return rowCount() > 0; })) << "rows come as they are read";
    EXPECT_FALSE(library::libraryState().scanDone) << "the tree is far from read";
    type("power");
    char status[128] = {};
    GetDlgItemText(window(), library::kStatusId, status, sizeof status);
    EXPECT_NE(std::string(status).find("reading the folder"), std::string::npos) << status;
    EXPECT_GE(rowCount(), 1) << "the search applies while the folder is read";

    // The limit is two minutes instead of the usual five seconds, because 100,000 files have to be
    // read.
    ASSERT_TRUE(pumpUntil([] { return library::libraryState().scanDone; }, 120'000));
    const auto& state = library::libraryState();
    // Counts the entries present and not the rows, because the search for "power" is still in
    // force and hides all but one of them.
    const auto listed = std::ranges::count(state.present, true);
    // 100 times 1000 files, the six of the base tree and the huge one make 100,007; as root the
    // file in the closed folder makes it 100,008. The pipe and the link add nothing.
    const long expected = kFolders * kFilesPerFolder + 6 + 1 + (::geteuid() == 0 ? 1 : 0);
    EXPECT_EQ(listed, expected) << "the tree's own, the huge file, the closed folder's as root";
    EXPECT_EQ(shownNames(), (Names{"Power Hall.SYX"}));
    EXPECT_FALSE(state.byPath.contains(tree.file("pipe.SYX")));
    // The summary holds the bare reason; the word "damaged" is put in front by damagedText when
    // the entry is shown.
    EXPECT_EQ(entryNamed("huge.MID").summary.reason, "too large for a set-up");
}
