// SETUP.EXE: takes no arguments; installs from the disk it was started from.
#include "setup/run_setup.h"

#include <QApplication>

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    setup::runSetup(nullptr, setup::programEnvironment());
    return 0;
}
