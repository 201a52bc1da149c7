// SETUP's main flow: the directory, the copy with its progress, the Program Manager group and
// the offer to start the program.
#pragma once

#include "platform/types.h"
#include "setup/install_dir.h"

#include <functional>
#include <string>
#include <vector>

namespace setup {

// Starts a program from an argument vector (never through a shell) with the show command.
using ProgramStarter = std::function<void(const std::vector<std::string>& arguments, int show)>;

// Opens a document with the desktop's viewer; false when no viewer showed it.
using DocumentOpener = std::function<bool(const std::string& path)>;

struct SetupEnvironment {
    std::string sourceDir; // the distribution disk, with SETUP.EXE and ZanMeter.DLL
    FreeSpaceQuery freeSpace;
    ProgramStarter startProgram;
    DocumentOpener openDocument;
};

// The disk SETUP was started from, the file system's free space, WinExecArgv and xdg-open.
SetupEnvironment programEnvironment();

void runSetup(HINSTANCE instance, const SetupEnvironment& environment);

} // namespace setup
