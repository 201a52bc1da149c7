// SETUP.EXE's whole flow, offscreen: a disk made by tools/make-disk from built files, a new
// user's home, the directory dialog driven like a person would, message boxes answered.
#include "platform/clock.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/memory.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "setup/install_files.h"
#include "setup/progman_service.h"
#include "setup/run_setup.h"
#include "setup/setup_messages.h"
#include "setup/setup_templates.h"
#include "test_files.h"
#include "zanmeter/meter.h"

#include <QImage>
#include <QTimer>
#include <algorithm>
#include <cstdlib>
#include <deque>
#include <gtest/gtest.h>
#include <map>
#include <set>

namespace {

namespace fs = std::filesystem;
using setup_test::Bytes;

// Marks a directory dialog the driver has answered, in the dialog's spare extra bytes.
constexpr int answeredOffset = 24;

// One scripted reply to the directory dialog. drive() takes one from the front of steps for each
// reply it makes, and run() fails the test if any are left over.
struct DirectoryStep {
    std::optional<std::string> typed; // nothing: leave the offered directory
    int button;                       // IDOK or IDCANCEL
};

// What SETUP asked to have started. run() only records the request, so no program is launched by
// these tests.
struct StartedProgram {
    std::vector<std::string> arguments;
    int show;
};

// Program Manager windows made by the tests record every command before the service runs it.
std::vector<std::string> receivedCommands;

// With WM_DDE_EXECUTE, lParam carries a global memory handle holding the command text. The text is
// copied into a string and the block unlocked before the message goes on, so the record does not
// depend on what the service does with the block.
LRESULT recordingProgmanProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_DDE_EXECUTE) {
        auto* block = reinterpret_cast<HGLOBAL>(lParam);
        receivedCommands.emplace_back(static_cast<const char*>(GlobalLock(block)));
        GlobalUnlock(block);
    }
    return setup::progmanServiceWndProc(window, message, wParam, lParam);
}

// Only terminate and execute are recorded, so a test can compare the whole list to show that the
// second server was dismissed and was sent no command.
std::vector<std::string> secondServerMessages;

// A minimal rival DDE server: it accepts any conversation offered to it, whatever application or
// topic is asked for, and then notes what the client does with it.
LRESULT secondServerProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_DDE_INITIATE:
        // The reply to an initiate is sent, not posted, so the client has it before its own
        // SendMessage returns. wParam of the initiate is the client's window, and the reply's
        // wParam is this server's.
        SendMessage(reinterpret_cast<HWND>(wParam), WM_DDE_ACK, reinterpret_cast<WPARAM>(window),
                    MAKELPARAM(GlobalAddAtom("PROGMAN"), GlobalAddAtom("PROGMAN")));
        return 0;
    case WM_DDE_TERMINATE:
        secondServerMessages.emplace_back("terminate");
        return 0;
    case WM_DDE_EXECUTE:
        secondServerMessages.emplace_back("execute");
        return 0;
    default:
        return DefWindowProc(window, message, wParam, lParam);
    }
}

// Registers a window class once per process. SetUp calls it before every test, so later calls find
// the class and return. Whichever procedure is registered first under a name stays in use, which
// is why SetUp registers PROGMAN before SETUP can create such a window.
void registerTestClass(const char* name, WNDPROC procedure) {
    WNDCLASS existing{};
    if (GetClassInfo(nullptr, name, &existing)) {
        return;
    }
    WNDCLASS windowClass{};
    windowClass.lpfnWndProc = procedure;
    windowClass.cbWndExtra = sizeof(std::intptr_t);
    windowClass.lpszClassName = name;
    RegisterClass(&windowClass);
}

// Returns the first visible top-level window that has the control and whose answered word is zero,
// or null. The control id tells the two dialogs apart: IDC_INSTALLDIR for the directory dialog,
// IDC_METER for the progress dialog.
HWND findDialogWith(int controlId) {
    struct Search {
        int id;
        HWND found;
    } search{controlId, nullptr};
    EnumWindows(
        [](HWND window, LPARAM lParam) -> BOOL {
            // EnumWindows takes a plain function pointer, so the lambda captures nothing and
            // reaches the search through lParam. Returning FALSE ends the enumeration at the first
            // match.
            auto* s = reinterpret_cast<Search*>(lParam);
            if (IsWindowVisible(window) && GetDlgItem(window, s->id) != nullptr &&
                GetWindowWord(window, answeredOffset) == 0) {
                s->found = window;
                return FALSE;
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&search));
    return search.found;
}

// Empties the message queue without waiting for more. Posted messages, such as the end of a DDE
// conversation, take effect only when dispatched.
void dispatchQueued() {
    MSG message{};
    while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
        DispatchMessage(&message);
    }
}

// The fixture holds a script (steps, answer, cancelAtPosition, viewerShows) and the records of
// what SETUP did. A test fills in the script, calls run(), and compares the records. GoogleTest
// builds a new fixture for each test, so only the two global command lists need clearing by hand.
class SetupFlow : public ::testing::Test {
protected:
    setup_test::TempDir home;
    setup_test::TempDir work;
    // Initialised from work, so it must stay declared after it.
    std::string disk = work / "disk";
    std::deque<DirectoryStep> steps;
    std::vector<std::string> offeredDirectories;
    // Whether OK was enabled while the field was blank, one entry for each step played.
    std::vector<bool> okEnabledWhenEmpty;
    // The text of every message box, in order; tests compare the whole list, so an unexpected box
    // fails them.
    std::vector<std::string> shown;
    // Chooses the button for a message box from its text. The default presses OK; tests replace it
    // when a box needs Yes, No, Retry or Cancel.
    std::function<int(const std::string&)> answer = [](const std::string&) { return IDOK; };
    std::vector<int> meterPositions;
    std::vector<int> meterRanges;
    // Meter position at which drive() presses Cancel; -1 means it does not.
    int cancelAtPosition = -1;
    std::vector<StartedProgram> started;
    std::vector<std::string> opened;
    // The result SETUP gets when it asks for a document to be opened.
    bool viewerShows = true;

    // Taken before the test runs so that TearDown can go back to it, before the temporary folders
    // are destroyed.
    fs::path startDirectory = fs::current_path();

    void SetUp() override {
        // These variables belong to the whole process and are overwritten for each test. That
        // keeps SETUP out of the real user's folders, and undoes the change made by the test that
        // points XDG_DATA_HOME at a file.
        setenv("HOME", home.path().c_str(), 1);
        setenv("XDG_DATA_HOME", (home / ".local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (home / ".config").c_str(), 1);
        setenv("ZANDOR_SYSTEM_DIR", (home / "system").c_str(), 1);
        registerTestClass("PROGMAN", recordingProgmanProc);
        receivedCommands.clear();
        secondServerMessages.clear();
        copyDisk();
        // The responder captures this fixture, so TearDown must remove it before the fixture is
        // destroyed.
        SetMessageBoxResponder([this](const MessageBoxRecord& box) {
            shown.push_back(box.text);
            EXPECT_TRUE(box.caption == "SETUP Zandor!" || box.caption == "Debug") << box.caption;
            return answer(box.text);
        });
    }

    void TearDown() override {
        fs::current_path(startDirectory);
        SetMessageBoxResponder(nullptr);
        // Must come before the two window checks, since closing messages may still be waiting in
        // the queue.
        dispatchQueued();
        EXPECT_EQ(FindWindow("PROGMAN", nullptr), nullptr)
            << "Program Manager closes with its conversation";
        EXPECT_EQ(FindWindow("DDEClient", nullptr), nullptr);
    }

    // A copy of the disk the build made, and the files it was made from.
    void copyDisk() {
        // Each test gets its own copy because some of them delete or replace files on the disk.
        fs::copy(TEST_DISK, disk, fs::copy_options::recursive);
        for (const char* name : {"SETUP.EXE", "ZanMeter.DLL", "KZQMIDI.DLL", "MIDILib.DLL",
                                 "CTL3D.DLL", "Zandor.Exe", "zandor-gs"}) {
            // Keyed by installed name, which is how expectInstalled looks the bytes up.
            built[name] = setup_test::readFile(fs::path(TEST_BUILD) / name);
        }
        built["Zandor.txt"] = setup_test::readFile(fs::path(DOCUMENTS_DIR) / "Zandor.txt");
        built["Order.txt"] = setup_test::readFile(fs::path(DOCUMENTS_DIR) / "Order.txt");
    }
    // Expected content of each installed file. A test that puts another version on the disk must
    // change the entry here as well.
    std::map<std::string, Bytes> built;

    // Answers the directory dialog and watches the progress dialog while SETUP runs.
    void drive() {
        // Runs on each timer tick, inside whatever message loop SETUP is in at that moment. With
        // no step left the directory dialog is left alone.
        if (HWND directory = findDialogWith(setup::IDC_INSTALLDIR);
            directory != nullptr && GetWindowWord(directory, answeredOffset) == 0 &&
            !steps.empty()) {
            // Marked before anything else is done to it, so a tick that arrives while this dialog
            // is still up does not spend the next step on it. A refused directory gets its next
            // step because the dialog that asks again is unmarked.
            SetWindowWord(directory, answeredOffset, 1);
            char offered[128] = {};
            GetDlgItemText(directory, setup::IDC_INSTALLDIR, offered, sizeof offered);
            offeredDirectories.emplace_back(offered);
            // The field is blanked first so that the state of OK can be noted for an empty field
            // in every test, not just the one about greying.
            SetDlgItemText(directory, setup::IDC_INSTALLDIR, "");
            okEnabledWhenEmpty.push_back(IsWindowEnabled(GetDlgItem(directory, IDOK)) != FALSE);
            // Copied and removed before the click, because the click can run SETUP code that lets
            // another tick in.
            const DirectoryStep step = steps.front();
            steps.pop_front();
            // A step without text puts the offered directory back after the blanking above. An
            // empty string is a real value and leaves the field empty.
            SetDlgItemText(directory, setup::IDC_INSTALLDIR, step.typed.value_or(offered).c_str());
            if (IsWindowEnabled(GetDlgItem(directory, step.button))) {
                SendDlgItemMessage(directory, step.button, BM_CLICK, 0, 0);
            } else {
                // The button was greyed, so the dialog stays open and the mark is taken off to let
                // the next step play on it. With steps {"", IDOK} and {nothing, IDCANCEL}, the
                // first finds OK greyed, and the second reads the still empty field and presses
                // Cancel.
                SetWindowWord(directory, answeredOffset, 0);
            }
        }
        if (HWND progress = findDialogWith(setup::IDC_METER)) {
            HWND meter = GetDlgItem(progress, setup::IDC_METER);
            const int position = GetWindowWord(meter, meterPositionWord);
            // Many ticks can see the same position, so only changes are stored. Positions and
            // ranges grow together and keep matching indexes.
            if (meterPositions.empty() || meterPositions.back() != position) {
                meterPositions.push_back(position);
                meterRanges.push_back(GetWindowWord(meter, meterRangeWord));
            }
            if (position == cancelAtPosition) {
                // Cleared before the click, so a tick during the click cannot press Cancel a
                // second time.
                cancelAtPosition = -1;
                SendDlgItemMessage(progress, IDCANCEL, BM_CLICK, 0, 0);
            }
        }
    }

    // Runs SETUP to its end. The call to runSetup blocks, so the dialogs can only be answered by
    // the timer, which fires from the message loops inside that call. A given freeSpace replaces
    // the real query for whatever directory is asked about.
    void run(std::optional<setup::FreeSpace> freeSpace = std::nullopt) {
        QTimer driver;
        QObject::connect(&driver, &QTimer::timeout, [this] { drive(); });

        // An interval of zero fires whenever the event loop has nothing else to do, so each dialog
        // is met soon after it appears.
        driver.start(0);
        setup::SetupEnvironment environment{
            disk + "/",
            [freeSpace](const std::string& dir) {
                return freeSpace ? freeSpace : setup::queryFreeSpace(dir);
            },
            [this](const std::vector<std::string>& arguments, int show) {
                started.push_back({arguments, show});
            },
            [this](const std::string& path) {
                opened.push_back(path);
                return viewerShows;
            }};
        setup::runSetup(nullptr, environment);
        driver.stop();
        EXPECT_TRUE(steps.empty()) << "the directory dialog was asked fewer times than expected";
    }

    // Builds the expected text with SETUP's own formatter, so a comparison shows which message
    // appeared but not that its wording is right; a few tests spell the words out for that. Being
    // static, it can be called from lambdas that capture nothing.
    static std::string text(int number, std::vector<std::string> arguments = {}) {
        return setup::formatSetupMessage(number, arguments);
    }

    std::string installDir() const { return home / "ZANDOR"; }

    // Compares every file in SETUP's own tables byte for byte, programs in the given directory and
    // libraries in the system folder. A table entry that copyDisk did not load would be compared
    // with empty content, because built[name] creates a missing entry.
    void expectInstalled(const std::string& dir, const std::set<std::string>& except = {}) {
        for (const auto& file : setup::programFiles) {
            const std::string name(file.installedName);
            if (!except.contains(name)) {
                EXPECT_EQ(setup_test::readFile(fs::path(dir) / name), built[name]) << name;
            }
        }
        for (const auto& file : setup::libraryFiles) {
            const std::string name(file.installedName);
            if (!except.contains(name)) {
                EXPECT_EQ(setup_test::readFile(home.path() / "system" / name), built[name]) << name;
            }
        }
    }

    // The entry for an installed file is named after it, so Zandor.txt has Zandor.txt.desktop in
    // the group's folder.
    std::string desktopFile(const std::string& file) const {
        const Bytes bytes = setup_test::readFile(home.path() / ".local/share/applications/KZQMIDI" /
                                                 (file + ".desktop"));
        return std::string(bytes.begin(), bytes.end());
    }
};

TEST_F(SetupFlow, InstallsEverythingIntoTheOfferedDirectoryAndMakesTheGroup) {
    steps = {{std::nullopt, IDOK}};
    // 1005 is the closing offer to run the program, so Yes here is what leads to the one start
    // checked below.
    answer = [](const std::string& box) { return box == text(1005) ? IDYES : IDOK; };
    // Program Manager is already open in this test, so SETUP talks to this window. The test that
    // asks again for a directory covers the case where SETUP has to start it.
    HWND progman = CreateWindow("PROGMAN", "Program Manager", 0, 0, 0, 0, 0, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(progman, nullptr);
    run();

    EXPECT_EQ(offeredDirectories, std::vector<std::string>{installDir()});
    EXPECT_EQ(shown, std::vector<std::string>{
                         "SETUP has installed the software and added it to the desktop's "
                         "application menu.  You can see the \"ReadMe\" file in the background.  "
                         "Would you like to run the program now?"});
    expectInstalled(installDir());
    EXPECT_NE(fs::status(installDir() + "/Zandor.Exe").permissions() & fs::perms::owner_exec,
              fs::perms::none);
    ASSERT_FALSE(meterRanges.empty());
    EXPECT_EQ(meterRanges.back(), setup::meterSteps);
    EXPECT_NE(fs::status(installDir() + "/zandor-gs").permissions() & fs::perms::owner_exec,
              fs::perms::none);
    EXPECT_EQ(meterPositions, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}))
        << "the meter before each file (it reaches 7 after the last)";

    const std::string dir = installDir();
    EXPECT_EQ(receivedCommands,
              (std::vector<std::string>{"[CreateGroup(Zandor!,KZQMIDI.GRP)]",
                                        "[AddItem(" + dir + "/Zandor.Exe,Zandor! v1.0)]",
                                        "[AddItem(" + dir + "/Zandor.txt,Zandor! ReadMe)]",
                                        "[AddItem(" + dir + "/Order.txt,Order Form)]"}));
    const std::string program = desktopFile("Zandor.Exe");
    EXPECT_NE(program.find("Name=Zandor! v1.0\n"), std::string::npos) << program;
    // The %f lets the desktop pass a file to the editor. The text entries run xdg-open on a fixed
    // path and have no such field.
    EXPECT_NE(program.find("Exec=" + dir + "/Zandor.Exe %f\n"), std::string::npos) << program;
    EXPECT_NE(program.find("Categories=X-KZQMIDI;\n"), std::string::npos) << program;
    EXPECT_NE(desktopFile("Zandor.txt").find("Exec=xdg-open " + dir + "/Zandor.txt\n"),
              std::string::npos);
    EXPECT_NE(desktopFile("Order.txt").find("Name=Order Form\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(home.path() / ".local/share/desktop-directories/KZQMIDI.directory"));
    EXPECT_TRUE(fs::exists(home.path() / ".config/menus/applications-merged/KZQMIDI.menu"));

    EXPECT_EQ(opened, std::vector<std::string>{dir + "/Zandor.txt"});
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].arguments, std::vector<std::string>{dir + "/Zandor.Exe"});
    EXPECT_EQ(started[0].show, SW_SHOW);
    EXPECT_TRUE(IsWindowEnabled(progman)) << "Program Manager is enabled again";
}

// The editor's entry names the program's icon, which the theme's folder holds, and the two
// kinds of file it opens, which the MIME database the desktop reads then knows by name.
TEST_F(SetupFlow, TheEditorsEntryOpensPatchesAndMultiPartSoundsAndShowsTheProgramsIcon) {
    steps = {{std::nullopt, IDOK}};
    answer = [](const std::string& box) { return box == text(1005) ? IDNO : IDOK; };
    HWND progman = CreateWindow("PROGMAN", "Program Manager", 0, 0, 0, 0, 0, nullptr, nullptr,
                                nullptr, nullptr);
    ASSERT_NE(progman, nullptr);
    run();

    const std::string program = desktopFile("Zandor.Exe");
    // The leading newline makes the match start at the beginning of a line, so a longer key ending
    // in Icon would not pass.
    EXPECT_NE(program.find("\nIcon=zandor\n"), std::string::npos) << program;
    EXPECT_NE(program.find("\nMimeType=application/x-zandor-patch;"
                           "application/x-zandor-multi-part-sound;\n"),
              std::string::npos)
        << program;
    EXPECT_NE(desktopFile("Zandor.txt").find("\nIcon=text-x-generic\n"), std::string::npos);
    EXPECT_EQ(desktopFile("Zandor.txt").find("MimeType="), std::string::npos);

    const fs::path data = home.path() / ".local/share";
    const QImage icon(
        QString::fromStdString((data / "icons/hicolor/32x32/apps/zandor.png").string()));
    ASSERT_FALSE(icon.isNull());
    EXPECT_EQ(icon.size(), QSize(32, 32));
    EXPECT_TRUE(icon.hasAlphaChannel());
    EXPECT_EQ(qAlpha(icon.pixel(0, 0)), 0) << "the corner is transparent";
    EXPECT_EQ(icon.pixel(1, 1), qRgba(0, 0, 0, 255)) << "the frame is black";

    const Bytes globs = setup_test::readFile(data / "mime/globs2");
    const std::string globText(globs.begin(), globs.end());
    // A globs2 line reads weight:type:pattern. Starting the search at the first colon accepts any
    // weight.
    EXPECT_NE(globText.find(":application/x-zandor-patch:*.scd"), std::string::npos) << globText;
    EXPECT_NE(globText.find(":application/x-zandor-multi-part-sound:*.mps"), std::string::npos)
        << globText;
}

TEST_F(SetupFlow, AsksAgainForUnusableDirectoriesAndStartsProgramManager) {
    setup_test::writeFile(home.path() / "afile", setup_test::textBytes("x"));
    // A directory a user may type: blanks, quotes, a dollar, a percent, a comma, parentheses.
    const std::string odd = home / "My \"Synth\" $HOME 100% (a,b)";
    // Each of the first three is refused for a different reason: not an absolute path (1007), an
    // existing file (1009), a parent folder that is missing (1008). The fourth is accepted because
    // only its last folder has to be made.
    steps = {{"relative/ZANDOR", IDOK},
             {home / "afile", IDOK},
             {home / "missing/ZANDOR", IDOK},
             {odd + "/", IDOK}};
    answer = [](const std::string& box) { return box == text(1005) ? IDNO : IDOK; };
    run();

    EXPECT_EQ(shown, (std::vector<std::string>{text(1007, {"relative/ZANDOR"}),
                                               text(1009, {home / "afile"}),
                                               text(1008, {home / "missing/ZANDOR"}), text(1005)}));
    EXPECT_FALSE(fs::exists(home.path() / "missing"));
    expectInstalled(odd);
    ASSERT_EQ(receivedCommands.size(), 4u) << "the service was started and got every command";
    // Inside the quoted DDE argument each quote in the path is doubled, so "Synth" becomes
    // ""Synth"". The dollar and percent signs stay as they are.
    EXPECT_EQ(receivedCommands[1],
              "[AddItem(\"" + home.path().string() +
                  "/My \"\"Synth\"\" $HOME 100% (a,b)/Zandor.Exe\",Zandor! v1.0)]")
        << "no trailing slash, the path quoted for its comma and parentheses";
    const std::string entry = desktopFile("Zandor.Exe");
    // Two layers of escaping meet here. The file holds two backslashes before each quote and
    // dollar: the desktop entry's string rules reduce them to one, and the Exec quoting rules then
    // read that one as an escape. A percent sign is doubled so that it is not taken for a field
    // code.
    EXPECT_NE(entry.find("Exec=\"" + home.path().string() +
                         "/My \\\\\"Synth\\\\\" \\\\$HOME 100%% (a,b)/Zandor.Exe\" %f\n"),
              std::string::npos)
        << entry;
    EXPECT_TRUE(started.empty()) << "No: the program is not started";
    EXPECT_EQ(opened, std::vector<std::string>{odd + "/Zandor.txt"});
}

TEST_F(SetupFlow, AReadMeNoViewerShowsIsToldBeforeTheOffer) {
    steps = {{std::nullopt, IDOK}};
    viewerShows = false;
    answer = [](const std::string& box) { return box == text(1005) ? IDYES : IDOK; };
    run();
    const std::string readMe = installDir() + "/Zandor.txt";
    // Order matters: the failed ReadMe is reported first, and the offer to run the program still
    // follows.
    EXPECT_EQ(shown, (std::vector<std::string>{text(1022, {readMe}), text(1005)}));
    EXPECT_EQ(shown[0], "The ReadMe " + readMe +
                            " could not be shown: no program on this desktop opens it. Install "
                            "xdg-utils and a text viewer, or open the file with any text editor.");
    ASSERT_EQ(started.size(), 1u) << "the program is still offered and started";
}

// The installer's own opener: xdg-open found on PATH, given the path as its one argument.
TEST(SetupViewer, XdgOpenShowsTheReadMeUnlessItFailsOrIsMissing) {
    const struct {
        const char* what;
        const char* script; // nothing: there is no xdg-open
        bool shown;
    } cases[] = {
        {"handed to a viewer", "exit 0", true},
        {"no viewer for the file", "exit 3", false},
        {"the viewer fails", "exit 4", false},
        {"the viewer shows it in the foreground", "sleep 3", true},
        {"no xdg-open at all", nullptr, false},
    };
    setup_test::TempDir bin;
    const std::string record = bin / "arguments.txt";
    // Copied into a string, because the pointer from getenv may not survive the setenv calls
    // below.
    const std::string savedPath = std::getenv("PATH");
    for (const auto& row : cases) {
        SCOPED_TRACE(row.what);
        // Both are removed for each row, so neither the last row's script nor its recorded
        // arguments can make this row pass.
        fs::remove(bin / "xdg-open");
        fs::remove(record);
        if (row.script != nullptr) {
            // The fake xdg-open writes each argument on its own line before acting out the row. A
            // path split at its blank would give two lines and fail the comparison.
            setup_test::writeFile(bin / "xdg-open",
                                  setup_test::textBytes("#!/bin/sh\nprintf '%s\\n' \"$@\" > " +
                                                        record + "\n" + row.script + "\n"));
            fs::permissions(bin / "xdg-open", fs::perms::owner_all);
        }
        // The fake's folder comes first, and the system folders follow so that the script finds
        // sleep. In the row without a script they are left out, or a real xdg-open on the machine
        // would be found.
        const std::string search =
            bin.path().string() + (row.script != nullptr ? ":/usr/bin:/bin" : "");
        setenv("PATH", search.c_str(), 1);
        EXPECT_EQ(setup::programEnvironment().openDocument("/opt/Z Dir/Zandor.txt"), row.shown);
        setenv("PATH", savedPath.c_str(), 1);
        if (row.script != nullptr) {
            EXPECT_EQ(setup_test::readFile(record),
                      setup_test::textBytes("/opt/Z Dir/Zandor.txt\n"));
        }
    }
}

TEST_F(SetupFlow, TooLittleFreeSpaceNamesTheDriveAndAsksAgain) {
    steps = {{std::nullopt, IDOK}, {std::nullopt, IDCANCEL}};
    // One below the 400 that the message names as needed. The first step's OK is refused, and the
    // second step cancels when the dialog comes back.
    run(setup::FreeSpace{"/home", 399});
    EXPECT_EQ(shown, (std::vector<std::string>{text(1003, {"/home", "399", "400"})}));
    EXPECT_NE(shown[0].find("399K"), std::string::npos);
    EXPECT_FALSE(fs::exists(installDir()));
    EXPECT_TRUE(started.empty());
}

TEST_F(SetupFlow, OkIsGreyedWhileTheFieldIsEmptyAndCancelInstallsNothing) {
    steps = {{"", IDOK}, {std::nullopt, IDCANCEL}};
    run();
    // Two entries for one dialog: it was never closed between the steps, only unmarked.
    EXPECT_EQ(okEnabledWhenEmpty, (std::vector<bool>{false, false}));
    EXPECT_TRUE(shown.empty()) << "a click on the greyed OK does nothing; Cancel ends quietly";
    EXPECT_FALSE(fs::exists(installDir()));
    EXPECT_TRUE(receivedCommands.empty());
}

TEST_F(SetupFlow, WithoutTheMeterLibraryItShows1001AndInstallsNothing) {
    fs::remove(fs::path(disk) / "ZanMeter.DLL");
    // No steps are set because the directory dialog must not appear at all.
    run();
    EXPECT_EQ(shown, std::vector<std::string>{text(1001)});
    EXPECT_TRUE(offeredDirectories.empty());
    EXPECT_FALSE(fs::exists(installDir()));
    EXPECT_FALSE(fs::exists(home.path() / "system"));
}

TEST_F(SetupFlow, ANewerInstalledLibraryStays) {
    // The library on the disk must carry a version record to be compared.
    built["CTL3D.DLL"] = setup_test::readFile(STANDIN_LIBRARY);
    setup_test::putOnDisk(disk, "CTL3D.DL_", built["CTL3D.DLL"]);
    Bytes newer = setup_test::versionRecord({{99, 0, 0, 0}});
    newer.resize(4000, 0x42);
    fs::create_directories(home.path() / "system");
    setup_test::writeFile(home.path() / "system/CTL3D.DLL", newer);
    steps = {{std::nullopt, IDOK}};
    answer = [](const std::string& box) { return box == text(1005) ? IDNO : IDOK; };
    run();
    EXPECT_EQ(shown, std::vector<std::string>{text(1005)});
    EXPECT_EQ(setup_test::readFile(home.path() / "system/CTL3D.DLL"), newer);
    // CTL3D.DLL is left out because the system folder keeps the newer bytes, not those on the
    // disk.
    expectInstalled(installDir(), {"CTL3D.DLL"});
}

TEST_F(SetupFlow, CancelDuringCopyingStopsBeforeTheNextFile) {
    steps = {{std::nullopt, IDOK}};
    // Position 2 means two files are done, so Zandor.Exe and Zandor.txt remain and the third is
    // not installed. Yes to 1010 confirms the cancel, and 1004 is the message that ends the run.
    cancelAtPosition = 2;
    answer = [](const std::string& box) { return box == text(1010) ? IDYES : IDOK; };
    run();
    EXPECT_EQ(shown, (std::vector<std::string>{text(1010), text(1004)}));
    EXPECT_EQ(setup_test::readFile(installDir() + "/Zandor.Exe"), built["Zandor.Exe"]);
    EXPECT_EQ(setup_test::readFile(installDir() + "/Zandor.txt"), built["Zandor.txt"]);
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(installDir())) {
        left.push_back(entry.path().filename().string());
    }
    std::sort(left.begin(), left.end());
    EXPECT_EQ(left, (std::vector<std::string>{"Zandor.Exe", "Zandor.txt"})) << "no temporary file";
    EXPECT_FALSE(fs::exists(home.path() / "system/KZQMIDI.DLL"));
    EXPECT_TRUE(receivedCommands.empty());
    EXPECT_TRUE(started.empty());
}

TEST_F(SetupFlow, RetryInstallsTheFileAfterTheCauseIsGoneAndCancelAbandons) {
    const fs::path protectedFile = fs::path(installDir()) / "Zandor.txt";
    fs::create_directories(installDir());
    setup_test::writeFile(protectedFile, setup_test::textBytes("an old ReadMe of the user's"));
    // A read-only file in the target directory makes this one file fail with 1014, while
    // Zandor.Exe before it installs normally.
    fs::permissions(protectedFile, fs::perms::owner_read);
    steps = {{std::nullopt, IDOK}};
    answer = [&](const std::string& box) {
        if (box == text(1014, {"Zandor.txt"})) {
            // The cause is removed from inside the message box answer, so the file is already
            // writable when SETUP tries again.
            fs::permissions(protectedFile, fs::perms::owner_read | fs::perms::owner_write);
            return IDRETRY;
        }
        return box == text(1005) ? IDNO : IDOK;
    };
    run();
    EXPECT_EQ(shown, (std::vector<std::string>{text(1014, {"Zandor.txt"}), text(1005)}));
    expectInstalled(installDir());

    // The second run uses the same fixture, so the records it checks are emptied. The directory is
    // also made anew; otherwise Order.txt from the first run would still be there and the check
    // for its absence would fail.
    shown.clear();
    fs::remove_all(installDir());
    fs::create_directories(installDir());
    setup_test::writeFile(protectedFile, setup_test::textBytes("an old ReadMe of the user's"));
    fs::permissions(protectedFile, fs::perms::owner_read);
    steps = {{std::nullopt, IDOK}};
    answer = [](const std::string& box) {
        return box == text(1014, {"Zandor.txt"}) ? IDCANCEL : IDOK;
    };
    receivedCommands.clear();
    run();
    EXPECT_EQ(shown, (std::vector<std::string>{text(1014, {"Zandor.txt"}), text(1004)}));
    // Abandoning must leave the user's old file as it was, neither emptied nor half replaced.
    EXPECT_EQ(setup_test::readFile(protectedFile),
              setup_test::textBytes("an old ReadMe of the user's"));
    EXPECT_FALSE(fs::exists(fs::path(installDir()) / "Order.txt"));
    EXPECT_TRUE(receivedCommands.empty());
}

TEST_F(SetupFlow, ARefusedCreateGroupAddsNoItemAndShows1006) {
    setup_test::writeFile(home.path() / "not-a-folder", setup_test::textBytes("x"));
    // The data folder is now an ordinary file, so no folder for the group can be made under it. It
    // is set here, after SetUp has pointed the variable at the temporary home.
    setenv("XDG_DATA_HOME", (home / "not-a-folder").c_str(), 1);
    steps = {{std::nullopt, IDOK}};
    run();
    EXPECT_EQ(receivedCommands, std::vector<std::string>{"[CreateGroup(Zandor!,KZQMIDI.GRP)]"});
    EXPECT_EQ(shown, std::vector<std::string>{"SETUP has installed the software successfully but "
                                              "could not add the application(s) to the "
                                              "desktop's application menu."});
    expectInstalled(installDir());
    EXPECT_TRUE(started.empty()) << "nothing is started";
}

TEST_F(SetupFlow, ASecondServerAnsweringTheInitiateIsTerminated) {
    // The real service is started first, so two servers are open when SETUP sends its initiate and
    // both can answer.
    ASSERT_NE(setup::startProgmanService(), nullptr);
    registerTestClass("SecondServer", secondServerProc);
    // Created without a parent, which makes it a top-level window that a broadcast initiate
    // reaches.
    HWND second =
        CreateWindow("SecondServer", "", 0, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    steps = {{std::nullopt, IDOK}};
    answer = [](const std::string& box) { return box == text(1005) ? IDNO : IDOK; };
    run();
    // A terminate can still be in the queue when run() returns, so it is delivered before the
    // lists are compared.
    dispatchQueued();
    EXPECT_EQ(shown, std::vector<std::string>{text(1005)});
    EXPECT_EQ(receivedCommands.size(), 4u);
    EXPECT_EQ(secondServerMessages, std::vector<std::string>{"terminate"});
    // The second server does not close itself on a terminate. Left open, it would answer the
    // initiates of later tests as well.
    DestroyWindow(second);
}

} // namespace
