// The editor's real start-up with its MIDI set-up, on MIDILib.DLL with the capture port and
// the ports of the JACK test server. The library's choice is saved by port name before the
// start, as an earlier run would have left it; the system's device counts are set.
#pragma once

#include "../frame/capture_file.h"
#include "../frame/editor_fixture.h"
#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "kzqmidi/toolbar.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "midi/setup/midi_setup.h"
#include "midi/setup/port_list.h"
#include "platform/menus.h"
#include "platform/profile.h"
#include "player/playback.h"
#include "player/player_state.h"

#include <QTimer>
#include <chrono>
#include <fstream>
#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace midi::test {

constexpr const char* kCapturePort = "Capture to File";

inline std::string programProfile(const char* key) {
    char text[128] = {};
    GetPrivateProfileString("Zandor!", key, "(missing)", text, sizeof text, "KZQMIDI.INI");
    return text;
}

inline std::string libraryProfile(const char* key) {
    char text[128] = {};
    GetPrivateProfileString("MIDI Lib", key, "(missing)", text, sizeof text, "MIDILib.INI");
    return text;
}

inline bool toolButtonEnabled(WORD command) {
    return SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISENABLED, command, 0) != 0;
}

inline bool toolButtonChecked(WORD command) {
    return SendMessage(frame::frameState().hwndToolBar, TOOLBAR_ISCHECKED, command, 0) != 0;
}

// A dialog the test expects, and what it does there once the dialog is up.
struct DialogStep {
    std::string caption;
    std::function<void(HWND dialog)> act;
};

class MidiSetupTest : public EditorTest {
protected:
    // The program ends; the next start is on a machine without either INI file.
    void restart() {
        TearDown();
        for (const char* file : {"KZQMIDI.INI", "MIDILib.INI", "capture.txt"}) {
            std::filesystem::remove(windowsFolder.file(file));
        }
        boxes.clear();
        SetUp();
    }

    // The library's choice as saved under its own keys, found again by name.
    static void chooseLibraryPorts(const std::vector<std::string>& outputs,
                                   const std::string& input = "") {
        std::string text = "D";
        for (std::size_t i = 0; i < outputs.size(); ++i) {
            text += (i == 0 ? "" : "+") + std::to_string(i);
            const std::string key = "Out" + std::to_string(i + 1);
            WritePrivateProfileString("MIDI Lib", key.c_str(), outputs[i].c_str(), "MIDILib.INI");
        }
        text += input.empty() ? ",65535" : ",0";
        WritePrivateProfileString("MIDI Lib", "Ports", text.c_str(), "MIDILib.INI");
        WritePrivateProfileString("MIDI Lib", "In", input.c_str(), "MIDILib.INI");
        WritePrivateProfileString("MIDI Lib", "Config", text.c_str(), "MIDILib.INI");
    }

    static void storePortNames(const std::string& inThru, const std::string& outSysEx,
                               const std::string& outThru) {
        WritePrivateProfileString("Zandor!", "InThru", inThru.c_str(), "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "OutSysEx", outSysEx.c_str(), "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "OutThru", outThru.c_str(), "KZQMIDI.INI");
    }

    // The start-up with these device counts.
    void startWithMidi(int outputDevices, int inputDevices) {
        SetMidiDeviceCountsForTesting(outputDevices, inputDevices);
        ASSERT_TRUE(startEditor());
    }

    // The start-up with the capture port as the one output, then the MIDI menu's tool window
    // of the command opened; nothing when no window of the title came.
    HWND openToolAtCapturePort(WPARAM command, const char* title) {
        chooseLibraryPorts({kCapturePort});
        startWithMidi(1, 1);
        EXPECT_TRUE(boxes.empty());
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, command, 0);
        return FindWindow(nullptr, title);
    }

    // Eight quarter notes at 120 beats a minute, 96 ticks a beat: four seconds.
    static void loadSong() {
        std::vector<std::uint8_t> track;
        for (int note = 0; note < 8; ++note) {
            const std::uint8_t key = static_cast<std::uint8_t>(60 + note);
            track.insert(track.end(), {0x00, 0x90, key, 0x64, 0x60, 0x80, key, 0x00});
        }
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        player::playerState().trackTable.trackLength[0] = static_cast<std::uint32_t>(track.size());
        player::playerState().trackTable.trackMemory[0] = std::move(track);
        player::playerState().songHeader = {0, 1, 96};
        player::playerState().songLoaded = true;
    }

    // The library's stop notification, handed to the player as the main window's message
    // table hands it over.
    static bool deliverStop() {
        constexpr UINT kStopNotification = WM_USER + 100;
        for (int i = 0; i < 300; ++i) {
            MSG message{};
            if (PeekMessage(&message, frame::frameState().hwndMain, kStopNotification,
                            kStopNotification, PM_REMOVE)) {
                player::onPlaybackStopped(static_cast<DWORD>(message.lParam));
                return true;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return false;
    }

    // The messages the capture port has written, as hex text.
    std::vector<std::string> captured() const { return readCaptureHex(capture); }

    // Runs the command with the steps done in its dialogs, one after the other; returns the
    // captions of the dialogs that came up.
    std::vector<std::string> withDialogs(std::vector<DialogStep> steps,
                                         const std::function<void()>& command) {
        auto script = std::make_shared<Script>();
        script->steps = std::move(steps);
        QTimer::singleShot(0, [script] { attempt(script); });
        command();
        script->finished = true;
        return script->shown;
    }

    std::string capture = windowsFolder.file("capture.txt");
    ScopedEnvironment captureFile{"ZANDOR_MIDI_CAPTURE", capture};

private:
    struct Script {
        std::vector<DialogStep> steps;
        std::size_t next = 0;
        int waits = 0;
        bool finished = false;
        std::vector<std::string> shown;
    };

    // A dialog opens in the loop of the one before it closed, or later: each step waits for
    // its dialog, a few seconds at most.
    static void attempt(const std::shared_ptr<Script>& script) {
        if (script->finished || script->next >= script->steps.size()) {
            return;
        }
        const DialogStep& step = script->steps[script->next];
        HWND dialog = FindWindow(nullptr, step.caption.c_str());
        if (dialog == nullptr || !IsWindowVisible(dialog)) {
            if (++script->waits < 300) {
                QTimer::singleShot(10, [script] { attempt(script); });
            }
            return;
        }
        script->waits = 0;
        ++script->next;
        script->shown.push_back(step.caption);
        step.act(dialog);
        QTimer::singleShot(0, [script] { attempt(script); });
    }
};

} // namespace midi::test
