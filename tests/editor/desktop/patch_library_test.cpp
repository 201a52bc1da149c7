// The Patch Library as a person uses it on the desktop: real X keys for typing, the arrow
// keys, Enter, Escape and Ctrl+B, and the selection as the screen shows it.
#include "../library/set_up_tree.h"
#include "desktop_fixture.h"
#include "frame/base/command_ids.h"
#include "library/library_state.h"
#include "library/library_window.h"
#include "platform/list_view.h"
#include "platform/profile.h"

#include <QTreeWidget>

namespace {

// Works the library window with X keys and clicks over a temporary folder of patches, then checks
// the library's state, the list, the search field and the frame's current patch file. The set-up
// returns only when the scan has ended, six rows are listed and the window is active, so a test
// can type at once. Input takes effect only while events are pumped, so the tests wait with
// pumpUntil for the state a key should lead to before they go on. The static helpers look the
// window up afresh on each call, because a test may close it.
class PatchLibraryDesktopTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        library_test::writeSetUpTree(tree.path());
        // Written before the program starts and before the library opens, so the scan meets the
        // temporary tree whichever of them reads the setting.
        WritePrivateProfileString("Zandor!", "LibraryDir", tree.path().c_str(), "KZQMIDI.INI");
        startOnDesktop();
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, cmd::kPatchLibrary, 0);
        ASSERT_NE(window(), nullptr);
        ASSERT_TRUE(waitUntilFramed(window()));
        ASSERT_TRUE(pumpUntil([] { return library::libraryState().scanDone && rows() == 6; }));
        // The window manager activates the new window once it has framed it.
        ASSERT_TRUE(pumpUntil([&] { return desktop().activeWindow() == xWindowOf(window()); }));
    }
    // The window is closed while the program still runs and the folder still exists: tree is a
    // member, destroyed only after TearDown. After the Escape test the window is already gone when
    // this runs.
    void TearDown() override {
        library::closePatchLibrary();
        DesktopTest::TearDown();
    }
    static HWND window() { return library::libraryState().window; }
    static HWND list() { return GetDlgItem(window(), library::kListId); }
    static int rows() { return static_cast<int>(SendMessage(list(), LVM_GETITEMCOUNT, 0, 0)); }
    // A negative number means that no entry is on the module; otherwise it is an index into
    // entries, so 0 gives the first entry's name.
    static std::string onModule() {
        const int number = library::libraryState().onModule;
        return number < 0 ? "current patch"
                          : library::libraryState().entries[static_cast<std::size_t>(number)].name;
    }
    static std::string searchText() {
        char text[64] = {};
        GetDlgItemText(window(), library::kSearchId, text, sizeof text);
        return text;
    }
    void keys(const std::vector<const char*>& names) {
        for (const char* name : names) {
            desktop().key(name);
        }
    }

    TempFolder tree;
};

// "bass" keeps Fretless Room.SCD although its file name lacks the word, so the search looks at
// more than names. The focus stays in the search field throughout, and the arrows, Ctrl+B and
// Return must work from there.
TEST_F(PatchLibraryDesktopTest, TypeThenArrowThroughTheMatchesSwitchAAndBThenUse) {
    EXPECT_EQ(desktop().activeWindow(), xWindowOf(window()));
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(GetDlgItem(window(), library::kSearchId)));
    keys({"b", "a", "s", "s"});
    ASSERT_TRUE(pumpUntil([] { return rows() == 2; }));
    EXPECT_EQ(searchText(), "bass");

    desktop().key("Down");
    ASSERT_TRUE(pumpUntil([] { return onModule() == "Fretless Room.SCD"; }));
    desktop().key("Down");
    ASSERT_TRUE(pumpUntil([] { return onModule() == "tief bass.MID"; }));
    desktop().key("Up");
    ASSERT_TRUE(pumpUntil([] { return onModule() == "Fretless Room.SCD"; }));
    EXPECT_EQ(searchText(), "bass") << "the arrows move the list, not the field's text";
    EXPECT_EQ(QApplication::focusWidget(), widgetOf(GetDlgItem(window(), library::kSearchId)));

    // The selected row is drawn as selected, where the screen shows the list.
    pumpFor(100);
    auto* rowsWidget = static_cast<QTreeWidget*>(widgetOf(list()));
    // The rectangle is in the viewport's coordinates, so it is mapped to the widget first and to
    // the screen after that. Item 0 is Fretless Room.SCD, where the Up key left the selection.
    const QRect row = rowsWidget->visualItemRect(rowsWidget->topLevelItem(0));
    const QPoint topLeft =
        onScreen(list(), rowsWidget->viewport()->mapTo(rowsWidget, row.topLeft()));
    // A strip 38 pixels wide, inset from the row's edges. For a row 18 high that is 38 x 16 = 608
    // pixels, of which more than 304 must be highlight; the rest is left for the text.
    const auto pixels = desktop().pixels(
        {topLeft.x() + 2, topLeft.y() + 1, topLeft.x() + 40, topLeft.y() + row.height() - 1});
    // rgb() carries alpha in its top byte and the screen's pixels are compared without it:
    // 0xFF3060A0 becomes 0x3060A0.
    const unsigned long highlight =
        rowsWidget->palette().color(QPalette::Highlight).rgb() & 0xFFFFFF;
    EXPECT_GT(std::ranges::count(pixels, highlight), static_cast<long>(pixels.size() / 2));

    desktop().key("b", "Control_L");
    ASSERT_TRUE(pumpUntil([] { return onModule() == "current patch"; }));
    desktop().key("b", "Control_L");
    ASSERT_TRUE(pumpUntil([] { return onModule() == "Fretless Room.SCD"; }));
    EXPECT_EQ(searchText(), "bass") << "Ctrl+B types nothing";

    desktop().key("Return");
    ASSERT_TRUE(pumpUntil(
        [&] { return frame::patchState().szCurPatchFile == tree.file("Fretless Room.SCD"); }));
    EXPECT_NE(window(), nullptr) << "Use leaves the window open";
}

TEST_F(PatchLibraryDesktopTest, EscapeClosesTheWindowAndPutsTheCurrentPatchBack) {
    keys({"p", "o", "w", "e", "r"});
    ASSERT_TRUE(pumpUntil([] { return rows() == 1; }));
    desktop().key("Down");
    ASSERT_TRUE(pumpUntil([] { return onModule() == "Power Hall.SYX"; }));
    desktop().key("Escape");
    ASSERT_TRUE(pumpUntil([] { return window() == nullptr; }));
    EXPECT_EQ(library::libraryState().onModule, -1);
    EXPECT_EQ(frame::patchState().szCurPatchFile, "UNTITLED") << "nothing was used";
}

TEST_F(PatchLibraryDesktopTest, ADoubleClickOnARowUsesItsEntry) {
    auto* rowsWidget = static_cast<QTreeWidget*>(widgetOf(list()));
    // A patch file: Open shows no box, which on the desktop would wait for a person.
    QTreeWidgetItem* fretless =
        rowsWidget->findItems("Fretless Room.SCD", Qt::MatchExactly).value(0);
    // value(0) of an empty result is null, so a missing row stops the test here.
    ASSERT_NE(fretless, nullptr);
    const QRect row = rowsWidget->visualItemRect(fretless);
    const QPoint centre = onScreen(list(), rowsWidget->viewport()->mapTo(rowsWidget, row.center()));
    desktop().click(centre.x(), centre.y());
    // Sent without waiting after the first click, so that both fall within the double-click
    // interval.
    desktop().click(centre.x(), centre.y());
    ASSERT_TRUE(pumpUntil(
        [&] { return frame::patchState().szCurPatchFile == tree.file("Fretless Room.SCD"); }));
    EXPECT_EQ(onModule(), "current patch") << "the module holds the patch it became";
}

} // namespace
