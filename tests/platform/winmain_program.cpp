// A program written with WinMain: it succeeds when the platform hands it its own instance,
// the command line and a running application.
#include "platform/resources.h"
#include "platform/winmain.h"

#include <QApplication>
#include <cstring>

int WinMain(HINSTANCE instance, HINSTANCE previousInstance, const char* commandLine, int) {
    bool right = instance == GetModuleHandle(nullptr) && previousInstance == nullptr &&
                 std::strcmp(commandLine, "first second") == 0 &&
                 QApplication::instance() != nullptr;
    return right ? 0 : 1;
}
