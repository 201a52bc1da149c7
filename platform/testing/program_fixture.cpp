/*
 * Gives each test two new temporary folders, points the two folder variables of the environment at
 * them, and installs responders that stand in for the person at message boxes and file dialogs.
 * Both responders work on the fixture's own queues and records, so a test fills the queues before
 * it starts what will open a box. While the test waits, pumpUntil drives the message queue and
 * Qt's events in turn. TearDown undoes all of this.
 */
#include "program_fixture.h"

#include "platform/message_box.h"
#include "platform/messages.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <cstdlib>
#include <filesystem>

namespace {

std::string makeFolder(const char* kind) {
    std::string pattern =
        (std::filesystem::temp_directory_path() / (std::string("zandor-") + kind + "-XXXXXX"))
            .string();
    return ::mkdtemp(pattern.data());
}

// The old value is copied before setenv, because the pointer from getenv may not survive a change
// of the environment. An empty optional means the variable was unset, which differs from set but
// empty.
std::optional<std::string> moveVariable(const char* name, const std::string& value) {
    const char* old = std::getenv(name);
    std::optional<std::string> kept =
        old != nullptr ? std::optional<std::string>(old) : std::nullopt;
    ::setenv(name, value.c_str(), 1);
    return kept;
}

void restoreVariable(const char* name, const std::optional<std::string>& value) {
    if (value)
        ::setenv(name, value->c_str(), 1);
    else
        ::unsetenv(name);
}

int firstButton(UINT type) {
    switch (type & MB_TYPEMASK) {
    case MB_ABORTRETRYIGNORE:
        return IDABORT;
    case MB_YESNOCANCEL:
    case MB_YESNO:
        return IDYES;
    case MB_RETRYCANCEL:
        return IDRETRY;
    default:
        return IDOK;
    }
}

} // namespace

void ProgramFixture::SetUp() {
    windowsDirectory_ = makeFolder("windows");
    systemDirectory_ = makeFolder("system");
    oldWindowsDirectory_ = moveVariable("ZANDOR_WINDOWS_DIR", windowsDirectory_);
    oldSystemDirectory_ = moveVariable("ZANDOR_SYSTEM_DIR", systemDirectory_);
    SetMessageBoxResponder([this](const MessageBoxRecord& record) {
        boxes.push_back(record);
        if (boxAnswers.empty())
            return firstButton(record.type);
        int answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    });
    SetFileDialogResponder([this](const FileDialogRecord& record) {
        // The dialog is recorded before it is answered, so a test also sees those that found no
        // answer queued.
        fileDialogs.push_back(record);
        if (fileAnswers.empty())
            return std::optional<std::string>();
        std::optional<std::string> answer = fileAnswers.front();
        fileAnswers.pop_front();
        return answer;
    });
}

void ProgramFixture::TearDown() {
    // The responders hold this fixture's address, so they must be gone before the fixture is
    // destroyed.
    SetMessageBoxResponder(nullptr);
    SetFileDialogResponder(nullptr);
    restoreVariable("ZANDOR_WINDOWS_DIR", oldWindowsDirectory_);
    restoreVariable("ZANDOR_SYSTEM_DIR", oldSystemDirectory_);
    std::error_code error;
    std::filesystem::remove_all(windowsDirectory_, error);
    std::filesystem::remove_all(systemDirectory_, error);
}

bool ProgramFixture::pumpUntil(const std::function<bool()>& done, int milliseconds) {
    QElapsedTimer timer;
    timer.start();
    while (!done() && timer.elapsed() < milliseconds) {
        MSG message;
        while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT) {
                // The quit message is posted again, so that a message loop run after this one
                // still receives it and ends with the same exit code.
                PostQuitMessage(static_cast<int>(message.wParam));
                return done();
            }
            TranslateMessage(&message);
            DispatchMessage(&message);
        }
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return done();
}
