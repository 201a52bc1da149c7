// The file dialogs as a person meets them on the desktop: over the main window, with plain
// filter labels that still find names in any case, in the folder set up for the kind.
#include "desktop_fixture.h"
#include "frame/base/command_ids.h"
#include "platform/profile.h"

#include <QFileDialog>
#include <QListView>
#include <QTimer>
#include <filesystem>
#include <set>

namespace {

// Each parameter pairs a load command with the profile key of its folder, the expected filter
// label, and file names that the filter should and should not list. The test fills a temporary
// folder, stores its path under the key, starts the editor and posts the command. While the dialog
// is open a timer copies what it shows into SeenDialog and then rejects it; the expectations run
// afterwards on that copy.
struct DialogCase {
    WORD command;
    const char* key;
    const char* label;
    std::vector<std::string> matching;
    std::vector<std::string> others;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in DialogCase's namespace;
// without it a failing parameter would be printed as raw bytes.
void PrintTo(const DialogCase& kind, std::ostream* out) {
    *out << kind.key;
}

// What the open dialog showed, read while it is open; then it is cancelled.
struct SeenDialog {
    // Set once, when the dialog is read; it stops a second reading and lets the test's wait end.
    bool seen = false;
    std::string directory;
    std::vector<std::string> filters;
    std::set<std::string> listed;
    ScreenRect framed;
};

class FileDialogDesktopTest : public DesktopTest, public testing::WithParamInterface<DialogCase> {};

TEST_P(FileDialogDesktopTest, OpensOverTheMainWindowInTheKindsFolderWithAPlainLabel) {
    const DialogCase& kind = GetParam();
    TempFolder files;
    for (const std::vector<std::string>* names : {&kind.matching, &kind.others}) {
        for (const std::string& name : *names)
            files.write(name, "x");
    }
    WritePrivateProfileString("Zandor!", kind.key, files.path().c_str(), "KZQMIDI.INI");
    startOnDesktop();
    ASSERT_TRUE(MoveWindow(frame::frameState().hwndMain, 330, 300, 470, 120, TRUE));
    // The window manager moves the window in its own time. Measured at once, the frame could still
    // be at its old place, and the middle expected of the dialog would be wrong.
    pumpUntil([&] { return framedRect(frame::frameState().hwndMain).left == 330; });
    const ScreenRect main = framedRect(frame::frameState().hwndMain);

    SeenDialog seen;
    QTimer look;
    std::optional<std::chrono::steady_clock::time_point> firstSeen;
    QObject::connect(&look, &QTimer::timeout, [&] {
        // The cast gives null both when nothing is modal and when the modal widget is not a file
        // dialog. Ticks that come after the reading, while the dialog is closing, are turned away
        // by `seen`.
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr || seen.seen)
            return;
        // The three seconds count from the first sight of the dialog, so a slow opening does not
        // use them up.
        if (!firstSeen)
            firstSeen = std::chrono::steady_clock::now();
        // The list fills in the background; a dialog that never lists them all is read too.
        const bool waitedEnough =
            std::chrono::steady_clock::now() - *firstSeen > std::chrono::seconds(3);
        auto* list = dialog->findChild<QListView*>("listView");
        const XWindow x = static_cast<XWindow>(dialog->winId());
        // The frame is waited for because its rectangle is compared later. After three seconds the
        // reading goes on without it, but never without the list.
        if (list == nullptr ||
            (desktop().cardinals(x, "_NET_FRAME_EXTENTS").size() != 4 && !waitedEnough))
            return;
        std::set<std::string> listed;
        // Rows are counted under the view's root index, which is the folder on show, not the top
        // of the model.
        for (int row = 0; row < list->model()->rowCount(list->rootIndex()); ++row)
            listed.insert(
                list->model()->index(row, 0, list->rootIndex()).data().toString().toStdString());
        // With three matching names and two rows so far, this tick gives up and the next one, 20
        // ms later, lists again. An unwanted file can pass this count, but the comparison of the
        // sets below catches it.
        if (listed.size() < kind.matching.size() && !waitedEnough)
            return;
        seen.seen = true;
        seen.directory = dialog->directory().absolutePath().toStdString();
        for (const QString& filter : dialog->nameFilters())
            seen.filters.push_back(filter.toStdString());
        seen.listed = listed;
        seen.framed = desktop().frameRect(x);
        // Rejecting comes last, after everything has been copied out, because the dialog need not
        // outlive it.
        dialog->reject();
    });
    look.start(20);
    PostMessage(frame::frameState().hwndMain, WM_COMMAND, kind.command, 0);
    // Both conditions are needed: no dialog is modal before the command is handled, and `seen` is
    // already true while the dialog is still closing.
    ASSERT_TRUE(pumpUntil([&] { return seen.seen && QApplication::activeModalWidget() == nullptr; },
                          10000));

    // The expected path is canonical, with any symbolic links in the temporary folder's path
    // resolved.
    EXPECT_EQ(seen.directory, std::filesystem::canonical(files.path()).string());
    ASSERT_FALSE(seen.filters.empty());
    EXPECT_EQ(seen.filters.front(), kind.label);
    // Comparing whole sets checks both sides at once: names in any case are listed, and the files
    // in `others` are not.
    EXPECT_EQ(seen.listed, std::set<std::string>(kind.matching.begin(), kind.matching.end()));
    // Halving whole pixels drops a half, so edges 330 and 800 give 565, and so do 330 and 801;
    // hence the tolerance of one pixel below.
    const int mainMiddle = (main.left + main.right) / 2;
    const int dialogMiddle = (seen.framed.left + seen.framed.right) / 2;
    EXPECT_NEAR(dialogMiddle, mainMiddle, 1);
    EXPECT_NEAR((seen.framed.top + seen.framed.bottom) / 2, (main.top + main.bottom) / 2, 1);
}

// Every case mixes upper and lower case in its matching names, while the label shows the
// lower-case pattern alone.
INSTANTIATE_TEST_SUITE_P(EveryKind, FileDialogDesktopTest,
                         testing::Values(DialogCase{cmd::kOpen,
                                                    "DirSCD",
                                                    "Zandor! Patches (*.scd)",
                                                    {"lower.scd", "UPPER.SCD", "Mixed.Scd"},
                                                    {"other.txt", "patch.mps"}},
                                         DialogCase{cmd::kMultiPartLoad,
                                                    "DirMPS",
                                                    "Multi-Part Sounds (*.mps)",
                                                    {"strings.mps", "BRASS.MPS"},
                                                    {"patch.scd"}},
                                         DialogCase{cmd::kLoadMidiFile,
                                                    "DirMID",
                                                    "MIDI Format Files (*.mid *.mff)",
                                                    {"song.mid", "TUNE.MID", "Loop.Mff"},
                                                    {"notes.txt"}}));

} // namespace
