// The real start-up of the editor in this test program: its own Windows directory, every
// message box and file dialog answered and recorded, the About box closed once it may be,
// and the main loop run until Exit. Unless a test says otherwise the machine has no MIDI
// devices, so the start-up ends with message 1028 and nothing is sent.
#pragma once

#include "../../platform/temp_folder.h"
#include "../../platform/window_access.h"
#include "../../support/message_texts.h"
#include "../about/about_box_closer.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "frame/top/main_window.h"
#include "frame/top/start_up.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "midi/tools/keyboard/keyboard_state.h"
#include "midi/tools/monitor/monitor_state.h"
#include "midi/tools/readback/module_read_state.h"
#include "midi/tools/readback/verify_state.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/testing.h"
#include "player/playback.h"
#include "player/player_state.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <thread>
#include <vector>

// The library ends its use of the ports; the MIDI, its tools' and the player's state become a
// fresh program's.
inline void endMidiAndResetState() {
    if (midi::midiLib.endAll != nullptr) {
        midi::midiLib.endAll();
    }
    midi::resetMidiState();
    midi::resetKeyboardState();
    midi::resetMonitorState();
    midi::resetModuleReadState();
    midi::resetVerifyState();
    player::resetPlayerState();
}

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        SetMidiDeviceCountsForTesting(0, 0);
        SetMessageBoxResponder([this](const MessageBoxRecord& record) {
            boxes.push_back(record);
            if (onBox) {
                onBox(record);
            }
            return answerBox ? answerBox(record) : IDOK;
        });
        SetFileDialogResponder([this](const FileDialogRecord& record) {
            fileDialogs.push_back(record);
            return chooseFile ? chooseFile(record) : std::nullopt;
        });
    }

    void TearDown() override {
        // First, so that a stop notification of the song it ends goes with this main window.
        endMidiAndResetState();
        if (frame::frameState().hwndMain != nullptr) {
            DestroyWindow(frame::frameState().hwndMain);
            frame::frameState().hwndMain = nullptr;
            PostQuitMessage(0);
            drainUntilQuit();
        }
        if (frame::frameState().hResLib != nullptr) {
            frame::freeApplication();
        }
        SetMessageBoxResponder(nullptr);
        SetFileDialogResponder(nullptr);
        SetMidiDeviceCountsForTesting(-1, -1);
        frame::resetFrameState();
        frame::resetPatchState();
    }

    // Start-up steps up to the loop, as the entry point runs them, with the command line's file.
    bool startEditor(const char* commandLine = "") {
        frame::frameState().hInstApp = GetModuleHandle(nullptr);
        frame::bindLibraries();
        WNDCLASS existing{};
        if (!GetClassInfo(frame::frameState().hInstApp, "Zandor!", &existing)) {
            EXPECT_TRUE(frame::registerMainWindowClass());
        }
        startUpAboutBox.arm();
        const bool started = frame::initApplication(commandLine);
        startUpAboutBox.disarm();
        return started;
    }

    int runLoop() {
        return frame::runMessageLoop(
            LoadAccelerators(frame::frameState().hInstApp, "Accelerators"));
    }

    // Runs once the loop takes Qt's posted events, after everything posted before it.
    static void later(std::function<void()> action) {
        QMetaObject::invokeMethod(qApp, std::move(action), Qt::QueuedConnection);
    }

    static void press(QWidget* widget, Qt::Key key, Qt::KeyboardModifiers modifiers,
                      const QString& text) {
        QCoreApplication::postEvent(widget, new QKeyEvent(QEvent::KeyPress, key, modifiers, text));
        QCoreApplication::postEvent(widget,
                                    new QKeyEvent(QEvent::KeyRelease, key, modifiers, text));
    }

    // Dispatches what arrives, the library's stop notification too, until done() holds or
    // the time is up; each message is seen first.
    static bool pumpMessagesUntil(
        const std::function<bool()>& done,
        std::chrono::milliseconds limit = std::chrono::seconds(10),
        const std::function<void(const MSG&)>& seen = [](const MSG&) {}) {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            MSG message{};
            while (PeekMessage(&message, nullptr, 0, 0, PM_REMOVE)) {
                seen(message);
                TranslateMessage(&message);
                DispatchMessage(&message);
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }

    // The next file dialog chooses `path`; those after it are cancelled.
    void chooseFileOnce(const std::string& path) {
        chooseFile = [this, path](const FileDialogRecord&) -> std::optional<std::string> {
            std::string chosen = path; // the lambda ends with the next line
            chooseFile = nullptr;
            return chosen;
        };
    }

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    const std::string kNoMidiOutput = test_support::messageText(1028);

    TempFolder windowsFolder;
    ScopedEnvironment windowsDirectory{"ZANDOR_WINDOWS_DIR", windowsFolder.path()};
    std::vector<MessageBoxRecord> boxes;
    std::function<void(const MessageBoxRecord&)> onBox;
    std::function<int(const MessageBoxRecord&)> answerBox; // IDOK when unset
    // Every file dialog is recorded; unset, each is cancelled.
    std::vector<FileDialogRecord> fileDialogs;
    std::function<std::optional<std::string>(const FileDialogRecord&)> chooseFile;
    // Closes the box the start-up shows; a fanfare is cut short.
    AboutBoxCloser startUpAboutBox{false};

private:
    static void drainUntilQuit() {
        MSG message{};
        while (GetMessage(&message, nullptr, 0, 0)) {
            DispatchMessage(&message);
        }
    }
};
