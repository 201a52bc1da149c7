// The About box on the real start-up: the box is shown from an action of the main loop, as
// the About command shows it, and closed by the test. With MIDI, the library's output is the
// capture port and its file is read back.
#pragma once

#include "../../support/gs_reset.h"
#include "../frame/capture_file.h"
#include "../frame/editor_fixture.h"
#include "about_box_closer.h"
#include "frame/base/frame_state.h"
#include "frame/top/main_window.h"
#include "midi/about/about_box.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "platform/cursor.h"
#include "platform/dialogs.h"
#include "platform/profile.h"
#include "player/playback.h"

#include <QThread>
#include <QTimer>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace about::test {

class AboutTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::filesystem::remove(capture);
        ASSERT_TRUE(startEditor());
        boxes.clear(); // the start-up's "no MIDI output devices"
    }

    void TearDown() override {
        std::filesystem::remove(capture);
        EditorTest::TearDown();
    }

    // The ports as the MIDI set-up chooses them when the capture port was saved as output 1.
    void useCapturePort() {
        WritePrivateProfileString("MIDI Lib", "Ports", "D0,65535", "MIDILib.INI");
        WritePrivateProfileString("MIDI Lib", "Out1", "Capture to File", "MIDILib.INI");
        ASSERT_TRUE(midi::midiLib.applyConfig("D0,65535"));
        midi::midiState().outPortCount = 1;
        midi::midiState().midiEnabled = midi::midiState().outPortCount;
    }

    // Shows the box from the main loop once readyToShow holds, then runs each action in turn
    // inside the box's own loop; the loop ends when the box has closed. A box left open too
    // long is failed and closed, so that no test hangs.
    void showAboutBox(
        std::vector<std::function<void()>> whileOpen = {},
        std::function<bool()> readyToShow = [] { return true; }) {
        when(std::move(readyToShow), [this, whileOpen = std::move(whileOpen)]() mutable {
            for (auto& action : whileOpen) {
                later(std::move(action));
            }
            midi::showAboutBox();
            // Activation reaches the window system a moment later.
            for (int waited = 0; GetFocus() == nullptr && waited < kLongestWaitMs;
                 waited += kPollMs) {
                QCoreApplication::processEvents();
                QThread::msleep(kPollMs);
            }
            focusAfterClose = GetFocus();
            PostQuitMessage(0);
        });
        QTimer guard;
        guard.setSingleShot(true);
        QObject::connect(&guard, &QTimer::timeout, [] {
            if (frame::frameState().hwndAbout != nullptr) {
                ADD_FAILURE() << "the About box was still open";
                midi::midiLib.stop();
                SendMessage(frame::frameState().hwndAbout, WM_COMMAND, midi::kAboutButtonId, 0);
            } else {
                ADD_FAILURE() << "the About box never opened";
                PostQuitMessage(0);
            }
        });
        guard.start(kLongestWaitMs);
        runLoop();
    }

    // Runs the action from the loop as soon as ready holds, looking every few milliseconds.
    static void when(std::function<bool()> ready, std::function<void()> action) {
        later([ready = std::move(ready), action = std::move(action)]() mutable {
            if (ready()) {
                action();
                return;
            }
            QTimer::singleShot(kPollMs,
                               [ready = std::move(ready), action = std::move(action)]() mutable {
                                   when(std::move(ready), std::move(action));
                               });
        });
    }

    static std::string buttonText(HWND box) {
        char text[40] = {};
        GetDlgItemText(box, midi::kAboutButtonId, text, sizeof text);
        return text;
    }
    static bool buttonEnabled(HWND box) {
        return IsWindowEnabled(GetDlgItem(box, midi::kAboutButtonId)) != FALSE;
    }

    // The captured messages' bytes, in the order they left the library.
    std::vector<std::string> captured() const { return readCaptureHex(capture); }
    std::vector<CapturedMessage> capturedTimed() const { return readCapture(capture); }

    bool capturedHas(const std::string& hex) const {
        const std::vector<std::string> messages = captured();
        return std::ranges::find(messages, hex) != messages.end();
    }

    // Waits, blocking this thread while the library plays on its own, until a captured
    // message reads `hex`; false when it never came.
    bool waitForCaptured(const std::string& hex) const {
        for (int waited = 0; waited < kLongestWaitMs; waited += kPollMs) {
            if (capturedHas(hex)) {
                return true;
            }
            QThread::msleep(kPollMs);
        }
        return false;
    }

    // As waitForCaptured, among the messages after the first `skipped`.
    bool waitForCapturedAfter(std::size_t skipped, const std::string& hex) const {
        for (int waited = 0; waited < kLongestWaitMs; waited += kPollMs) {
            const std::vector<std::string> messages = captured();
            if (messages.size() > skipped &&
                std::find(messages.begin() + static_cast<std::ptrdiff_t>(skipped), messages.end(),
                          hex) != messages.end()) {
                return true;
            }
            QThread::msleep(kPollMs);
        }
        return false;
    }

    static constexpr int kLongestWaitMs = 20000;
    static constexpr int kPollMs = 10;
    static constexpr const char* kGsReset = test_support::kGsResetHex;
    std::string capture = windowsFolder.file("capture.txt");
    ScopedEnvironment captureFile{"ZANDOR_MIDI_CAPTURE", capture};
    HWND focusAfterClose = nullptr;
};

} // namespace about::test
