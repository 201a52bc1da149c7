// Every test program that links this gets one QApplication on the offscreen platform and the
// started platform, before the first test, as a program's entry point makes them.
#include "platform/winmain.h"

#include <QApplication>
#include <cstdlib>
#include <gtest/gtest.h>

namespace {

class OffscreenApplication : public ::testing::Environment {
public:
    void SetUp() override {
        if (std::getenv("QT_QPA_PLATFORM") == nullptr)
            qputenv("QT_QPA_PLATFORM", "offscreen");
        if (QApplication::instance() == nullptr)
            application_ = new QApplication(argc_, argv_);
        StartPlatform();
    }

private:
    int argc_ = 1;
    char name_[8] = "test";
    char* argv_[2] = {name_, nullptr};
    QApplication* application_ = nullptr;
};

[[maybe_unused]] ::testing::Environment* const offscreen =
    ::testing::AddGlobalTestEnvironment(new OffscreenApplication);

} // namespace
