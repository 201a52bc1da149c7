#include "platform/message_box.h"
#include "platform/system.h"
#include "responders.h"

#include <QGuiApplication>
#include <cstdio>
#include <cstdlib>
#include <spawn.h>
#include <unistd.h>
#include <vector>

extern char** environ;

UINT WinExecArgv(const char* const* arguments, int) {
    constexpr UINT started = 33;
    constexpr UINT notFound = 2;
    if (arguments == nullptr || arguments[0] == nullptr)
        return notFound;
    std::vector<char*> vector;
    for (const char* const* at = arguments; *at != nullptr; ++at)
        vector.push_back(const_cast<char*>(*at));
    vector.push_back(nullptr);
    pid_t child = 0;
    int failed = posix_spawnp(&child, arguments[0], nullptr, nullptr, vector.data(), environ);
    return failed == 0 ? started : notFound;
}

void FatalAppExit(UINT, const char* text) {
    const char* shown = text != nullptr ? text : "";
    std::fprintf(stderr, "%s\n", shown);
    std::fflush(stderr);
    bool display = QGuiApplication::instance() != nullptr &&
                   QGuiApplication::platformName() != QStringLiteral("offscreen") &&
                   QGuiApplication::platformName() != QStringLiteral("minimal");
    if (platform::messageBoxResponder() || display)
        MessageBox(nullptr, shown, "Fatal Application Exit", MB_OK | MB_ICONHAND | MB_SYSTEMMODAL);
    std::_Exit(1);
}
