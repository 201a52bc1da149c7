// Zandor.Exe: the editor program.
#include "frame/top/start_up.h"
#include "platform/resources.h"
#include "platform/window.h"
#include "platform/winmain.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    StartPlatform();
    // One file, as the desktop entry's %f passes it; Qt has taken its own options already.
    return frame::WinMain(GetModuleHandle(nullptr), nullptr, argc > 1 ? argv[1] : "",
                          SW_SHOWNORMAL);
}
