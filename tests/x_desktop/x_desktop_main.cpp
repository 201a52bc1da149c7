// The main of a gtest program that runs on a real X desktop: the desktop is started before
// the first test (and the QApplication a test environment makes) and stopped after the
// last one. Listing the tests needs no desktop.
#include "x_desktop.h"

#include <QCoreApplication>
#include <cstdlib>
#include <gtest/gtest.h>
#include <memory>

XDesktop* theDesktop = nullptr;

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    std::unique_ptr<XDesktop> desktop;
    if (!GTEST_FLAG_GET(list_tests)) {
        desktop = std::make_unique<XDesktop>();
        theDesktop = desktop.get();
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        // A shared-memory segment that Xvfb refuses closes Qt's whole connection (fd passing
        // fails), which ends the test program; plain image transfers cannot fail that way.
        setenv("QT_XCB_NO_MITSHM", "1", 1);
    }
    const int result = RUN_ALL_TESTS();
    // Qt lets go of the display before the server goes, or it takes the loss as a failure.
    delete QCoreApplication::instance();
    return result;
}
