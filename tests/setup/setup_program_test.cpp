// The real SETUP.EXE started from a disk: it comes up and waits in its directory dialog, and a
// second one started meanwhile ends at once.
#include "test_files.h"

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/file.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

// Declared here for posix_spawn, which takes the child's environment as an explicit argument.
extern char** environ;

namespace {

namespace fs = std::filesystem;

// Returns as soon as the child is launched; the caller has to collect it through exitWithin. The
// child gets the environment as it is at this moment, so setenv calls must come first.
pid_t start(const std::string& program) {
    const char* arguments[] = {program.c_str(), nullptr};
    pid_t child = 0;
    EXPECT_EQ(posix_spawn(&child, program.c_str(), nullptr, nullptr,
                          const_cast<char* const*>(arguments), environ),
              0);
    return child;
}

// The exit status once the process has ended within the time, else nothing.
std::optional<int> exitWithin(pid_t child, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (std::chrono::steady_clock::now() < end) {
        int status = 0;
        // WNOHANG makes waitpid return 0 while the child still runs. A match reaps the child, so
        // its pid must not be used afterwards. Death by a signal gives -1, which stays distinct
        // from the nullopt of a timeout.
        if (waitpid(child, &status, WNOHANG) == child) {
            return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return std::nullopt;
}

// Probes by trying to take the lock without blocking. A file that cannot be opened counts as not
// held, and closing the descriptor gives up a lock the probe itself obtained.
bool lockHeld(const std::string& path) {
    const int descriptor = open(path.c_str(), O_RDWR);
    if (descriptor < 0) {
        return false;
    }
    const bool held = flock(descriptor, LOCK_EX | LOCK_NB) != 0;
    close(descriptor);
    return held;
}

TEST(SetupProgram, StartsFromTheDiskAndASecondOneEndsAtOnce) {
    setup_test::TempDir home;
    // Both programs inherit these settings, which point them at the temporary folder and let Qt
    // run without a display.
    setenv("HOME", home.path().c_str(), 1);
    setenv("XDG_RUNTIME_DIR", home.path().c_str(), 1);
    setenv("QT_QPA_PLATFORM", "offscreen", 1);
    const fs::path disk = home.path() / "disk";
    fs::create_directories(disk);
    fs::copy_file(SETUP_PROGRAM, disk / "SETUP.EXE");
    fs::copy_file(ZANMETER_LIBRARY, disk / "ZanMeter.DLL");

    const pid_t first = start((disk / "SETUP.EXE").string());
    const std::string lock = home / ("zandor-setup-" + std::to_string(getuid()) + ".lock");
    // The second program may start only once the first holds the lock; otherwise either of them
    // could become the one that stays.
    const auto end = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (!lockHeld(lock) && std::chrono::steady_clock::now() < end) {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ASSERT_TRUE(lockHeld(lock));
    EXPECT_EQ(exitWithin(start((disk / "SETUP.EXE").string()), std::chrono::seconds(20)), 0);
    // A timeout is the wanted result here: nothing was reaped, so the pid is still valid for the
    // kill below.
    EXPECT_EQ(exitWithin(first, std::chrono::seconds(1)), std::nullopt)
        << "the first is still asking for the directory";
    kill(first, SIGTERM);
    // Reaps the first program before the temporary folder is removed; its status does not matter.
    exitWithin(first, std::chrono::seconds(20));
    EXPECT_FALSE(fs::exists(home.path() / "ZANDOR"));
}

} // namespace
