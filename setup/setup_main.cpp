// SETUP.EXE: takes no arguments; installs from the disk it was started from.
#include "platform/winmain.h"
#include "setup/run_setup.h"
#include "setup/single_instance.h"

#include <QApplication>

int main(int argc, char** argv) {
    const auto lock = setup::InstanceLock::acquire();
    if (!lock) {
        return 0;
    }
    QApplication application(argc, argv);
    StartPlatform();
    setup::runSetup(nullptr, setup::programEnvironment());
    return 0;
}
