// Zandor.Exe: the editor program.
#include "frame/top/start_up.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/winmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    StartPlatform();
    return frame::WinMain(GetModuleHandle(nullptr), nullptr, "", SW_SHOWNORMAL);
}
