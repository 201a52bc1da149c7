// The real start-up of the editor in this test program: its own Windows directory, every
// message box and file dialog answered and recorded, and the main loop run until Exit.
#pragma once

#include "../../platform/temp_folder.h"
#include "../../platform/window_access.h"
#include "frame/frame_values.h"
#include "frame/main_window.h"
#include "frame/start_up.h"
#include "platform/message_box.h"
#include "platform/messages.h"
#include "platform/resources.h"
#include "platform/testing.h"

#include <QApplication>
#include <QCoreApplication>
#include <QKeyEvent>
#include <functional>
#include <gtest/gtest.h>
#include <optional>
#include <string>
#include <vector>

class EditorTest : public ::testing::Test {
protected:
    void SetUp() override {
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
        if (frame::hwndMain != nullptr) {
            DestroyWindow(frame::hwndMain);
            frame::hwndMain = nullptr;
            PostQuitMessage(0);
            drainUntilQuit();
        }
        if (frame::hResLib != nullptr) {
            frame::freeApplication();
        }
        SetMessageBoxResponder(nullptr);
        SetFileDialogResponder(nullptr);
        frame::hwndPage = nullptr;
        frame::patchDirty = false;
        frame::szCurPatchFile = "UNTITLED";
    }

    // Start-up steps up to the loop, as the entry point runs them.
    bool startEditor() {
        frame::hInstApp = GetModuleHandle(nullptr);
        frame::bindLibraries();
        WNDCLASS existing{};
        if (!GetClassInfo(frame::hInstApp, "Zandor!", &existing)) {
            EXPECT_TRUE(frame::registerMainWindowClass());
        }
        return frame::initApplication();
    }

    int runLoop() {
        return frame::runMessageLoop(LoadAccelerators(frame::hInstApp, "Accelerators"));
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

    std::vector<std::string> boxTexts() const {
        std::vector<std::string> texts;
        for (const MessageBoxRecord& box : boxes) {
            texts.push_back(box.text);
        }
        return texts;
    }

    TempFolder windowsFolder;
    ScopedEnvironment windowsDirectory{"ZANDOR_WINDOWS_DIR", windowsFolder.path()};
    std::vector<MessageBoxRecord> boxes;
    std::function<void(const MessageBoxRecord&)> onBox;
    std::function<int(const MessageBoxRecord&)> answerBox; // IDOK when unset
    // Every file dialog is recorded; unset, each is cancelled.
    std::vector<FileDialogRecord> fileDialogs;
    std::function<std::optional<std::string>(const FileDialogRecord&)> chooseFile;

private:
    static void drainUntilQuit() {
        MSG message{};
        while (GetMessage(&message, nullptr, 0, 0)) {
            DispatchMessage(&message);
        }
    }
};
