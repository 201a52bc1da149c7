/*
 * Starts other programs and ends this one on a fatal error. The three WinExecArgv calls share
 * spawnArguments and differ in how they treat the child's end: one ignores it, one posts a message
 * about a failure, and one polls for a limited time. Waiting without a limit is moved to a
 * detached thread so that the caller is not held up.
 */
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "responders.h"

#include <QGuiApplication>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <spawn.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace {

constexpr UINT kStarted = 33;
constexpr UINT kNotFound = 2;
// Also stands for a child that a signal ended, so a caller cannot tell either case from a real
// exit code of 127.
constexpr int kCouldNotStart = 127;

// The child's id, or 0 when it could not be started.
pid_t spawnArguments(const char* const* arguments) {
    if (arguments == nullptr || arguments[0] == nullptr)
        return 0;
    std::vector<char*> vector;
    for (const char* const* at = arguments; *at != nullptr; ++at)
        vector.push_back(const_cast<char*>(*at));
    // posix_spawnp finds the end of the argument list by this null pointer.
    vector.push_back(nullptr);
    pid_t child = 0;
    return posix_spawnp(&child, arguments[0], nullptr, nullptr, vector.data(), environ) == 0 ? child
                                                                                             : 0;
}

// Calls ended on the new thread, not the caller's, so it must own or copy what it uses; a
// reference to the caller's locals could dangle. Waiting again after EINTR keeps a signal from
// being taken for the child's end.
void awaitBesideCaller(pid_t child, std::function<void(int status)> ended) {
    std::thread([child, ended = std::move(ended)] {
        int status = 0;
        while (::waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
        ended(status);
    }).detach();
}

} // namespace

UINT WinExecArgv(const char* const* arguments, int) {
    return spawnArguments(arguments) != 0 ? kStarted : kNotFound;
}

UINT WinExecArgvReporting(const char* const* arguments, HWND window, UINT message) {
    const pid_t child = spawnArguments(arguments);
    if (child == 0) {
        PostMessage(window, message, kCouldNotStart, 0);
        return kNotFound;
    }
    // A viewer may run as long as its window is open: its end is awaited on a thread.
    awaitBesideCaller(child, [window, message](int status) {
        // Success is silent: exit code 0 posts nothing, while exit code 3 posts the message with
        // wParam 3.
        const bool succeeded = WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!succeeded)
            PostMessage(window, message, WIFEXITED(status) ? WEXITSTATUS(status) : kCouldNotStart,
                        0);
    });
    return kStarted;
}

int WinExecArgvWaiting(const char* const* arguments, unsigned milliseconds) {
    const pid_t child = spawnArguments(arguments);
    if (child == 0)
        return kCouldNotStart;
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
    // The child is checked before the time is, so even 0 milliseconds gives one check. With 25 the
    // checks come at about 0, 10 and 20, and the loop ends near 30.
    do {
        int status = 0;
        const pid_t ended = ::waitpid(child, &status, WNOHANG);
        if (ended == child)
            return WIFEXITED(status) ? WEXITSTATUS(status) : kCouldNotStart;
        if (ended < 0 && errno != EINTR)
            return kCouldNotStart;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < end);
    // The child runs on after the timeout. It still has to be waited for, or it would remain a
    // zombie once it ends.
    awaitBesideCaller(child, [](int) {});
    return -1;
}

void FatalAppExit(UINT, const char* text) {
    const char* shown = text != nullptr ? text : "";
    // Written before the box is shown, so the text is out even while the box waits for an answer.
    std::fprintf(stderr, "%s\n", shown);
    std::fflush(stderr);
    // The offscreen and minimal platforms show nothing, so a box there would wait for a click that
    // cannot come. A responder answers in the user's place and is asked on any platform.
    bool display = QGuiApplication::instance() != nullptr &&
                   QGuiApplication::platformName() != QStringLiteral("offscreen") &&
                   QGuiApplication::platformName() != QStringLiteral("minimal");
    if (platform::messageBoxResponder() || display)
        MessageBox(nullptr, shown, "Fatal Application Exit", MB_OK | MB_ICONHAND | MB_SYSTEMMODAL);
    // Ends at once, without exit handlers or static destructors.
    std::_Exit(1);
}
