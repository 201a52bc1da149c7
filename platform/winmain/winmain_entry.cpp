// main for programs written with WinMain: one QApplication, then WinMain's exit code.
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/winmain.h"

#include <QApplication>
#include <string>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    StartPlatform();
    std::string commandLine;
    for (int i = 1; i < argc; ++i)
        commandLine += (i > 1 ? " " : "") + std::string(argv[i]);
    return WinMain(GetModuleHandle(nullptr), nullptr, commandLine.c_str(), SW_SHOWNORMAL);
}
