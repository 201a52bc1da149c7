/*
 * Runs an installation from start to end. runSetup shows the please-wait box while the meter
 * library loads; installWithMeter then takes the user through the directory, the copy and finish,
 * which adds the Program Manager group and offers to start the program. One progress dialog serves
 * both the directory checks and the copy, and it must be destroyed before the meter library is
 * freed. The source disk, the free-space query and the launchers come in through SetupEnvironment,
 * which programEnvironment fills.
 */
#include "setup/run_setup.h"

#include "platform/dialogs.h"
#include "platform/resources.h"
#include "platform/system.h"
#include "setup/directory_dialog.h"
#include "setup/file_names.h"
#include "setup/install_files.h"
#include "setup/message_boxes.h"
#include "setup/progman_group.h"
#include "setup/progress_dialog.h"
#include "setup/setup_templates.h"
#include "setup/system_dir.h"

#include <filesystem>
#include <system_error>

namespace setup {
namespace {

constexpr MessageStyle yesNoInformation = {MessageIcon::Information, MessageButtons::YesNo};

// xdg-open hands the file to a viewer and ends; one that still runs after this is showing it.
constexpr unsigned viewerVerdictMilliseconds = 2000;
// WinExecArgvWaiting's status for a viewer that outlived the wait; openDocument takes it as
// success, like exit status 0.
constexpr int stillRunning = -1;

BOOL pleaseWaitProc(HWND dialog, UINT message, WPARAM, LPARAM) {
    if (message == WM_INITDIALOG) {
        placeSetupDialog(dialog);
        ShowWindow(dialog, SW_SHOW);
        // No message loop runs between here and the box's destruction in runSetup, so the box is
        // painted now to be seen while the library loads.
        UpdateWindow(dialog);
        return TRUE;
    }
    return FALSE;
}

// Asks until the directory has room and is usable; false when the user cancels.
bool chooseInstallDir(HINSTANCE instance, HWND progress, const SetupEnvironment& environment,
                      std::string& installDir) {
    ProgressDialogs dialogs(progress);
    while (askInstallDir(instance, installDir)) {
        if (!checkFreeSpace(installDir, environment.freeSpace, dialogs)) {
            continue;
        }
        if (checkInstallDir(installDir, dialogs)) {
            return true;
        }
        ShowWindow(progress, SW_HIDE);
    }
    return false;
}

bool copyFiles(HWND progress, const SetupEnvironment& environment, const std::string& installDir) {
    std::error_code ignored;
    std::filesystem::current_path(installDir, ignored);
    showProgressDialog(progress);
    beginCopying(progress);
    ProgressDialogs dialogs(progress);
    const bool installed =
        installAllFiles(dialogs, environment.sourceDir, installDir, systemDirectory());
    ShowWindow(progress, SW_HIDE);
    return installed;
}

void finish(HINSTANCE instance, const SetupEnvironment& environment,
            const std::string& installDir) {
    StartCommands commands;
    if (!addProgmanGroup(instance, installDir, commands)) {
        // The files are already copied at this point, so a group that could not be made is
        // reported as 1006 and not as the failed installation 1004.
        setupMessageBox(1006, informationBox, {});
        return;
    }
    if (!environment.openDocument(commands.readMe)) {
        const std::string readMe[] = {commands.readMe};
        setupMessageBox(1022, informationBox, readMe);
    }
    if (setupMessageBox(1005, yesNoInformation, {}) == Answer::Yes) {
        environment.startProgram(commands.program, SW_SHOW);
    }
}

void installWithMeter(HINSTANCE instance, const SetupEnvironment& environment) {
    HWND progress = createProgressDialog(instance);
    if (progress == nullptr) {
        setupMessageBox(1001, informationBox, {});
        return;
    }
    std::string installDir;
    if (!chooseInstallDir(instance, progress, environment, installDir)) {
        DestroyWindow(progress);
        return;
    }
    const bool installed = copyFiles(progress, environment, installDir);
    // Destroyed before either outcome is reported, and before runSetup frees the library behind
    // the meter.
    DestroyWindow(progress);
    if (!installed) {
        setupMessageBox(1004, informationBox, {});
        return;
    }
    finish(instance, environment, installDir);
}

} // namespace

SetupEnvironment programEnvironment() {
    std::vector<char> path(4096);
    GetModuleFileName(nullptr, path.data(), static_cast<int>(path.size()));
    const std::string program = path.data();
    // Keeps the last slash: /media/disk/SETUP.EXE gives /media/disk/. Without a slash rfind
    // returns npos, npos + 1 wraps to 0 and the directory is empty.
    return {program.substr(0, program.rfind('/') + 1), queryFreeSpace,
            [](const std::vector<std::string>& arguments, int show) {
                std::vector<const char*> vector;
                for (const std::string& argument : arguments) {
                    vector.push_back(argument.c_str());
                }
                // The list ends with a null pointer; the pointers before it borrow the strings in
                // arguments, which outlive this call.
                vector.push_back(nullptr);
                WinExecArgv(vector.data(), show);
            },
            [](const std::string& path) {
                const char* const arguments[] = {"xdg-open", path.c_str(), nullptr};
                const int status = WinExecArgvWaiting(arguments, viewerVerdictMilliseconds);
                return status == 0 || status == stillRunning;
            }};
}

void runSetup(HINSTANCE instance, const SetupEnvironment& environment) {
    if (!registerDdeClientClass()) {
        return;
    }
    if (HWND pleaseWait =
            CreateDialogIndirectParam(instance, &pleaseWaitTemplate, nullptr, pleaseWaitProc, 0)) {
        HINSTANCE meterLibrary =
            LoadLibrary(joinPath(environment.sourceDir, "ZanMeter.DLL").c_str());
        DestroyWindow(pleaseWait);
        if (meterLibrary == nullptr) {
            setupMessageBox(1001, informationBox, {});
        } else {
            installWithMeter(instance, environment);
            // installWithMeter leaves no progress dialog behind on any of its paths, so no meter
            // window still needs the library's code.
            FreeLibrary(meterLibrary);
        }
    }
    unregisterDdeClientClass();
}

} // namespace setup
