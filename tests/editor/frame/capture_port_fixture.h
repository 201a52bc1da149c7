// The running editor with MIDI at MIDILib.DLL's capture port: the choice of an earlier run
// names the capture port as the one output, and the machine has an output device and no
// input.
#pragma once

#include "capture_file.h"
#include "editor_fixture.h"
#include "frame/base/frame_state.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "platform/profile.h"

#include <filesystem>
#include <string>
#include <vector>

class CapturePortTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::filesystem::remove(capture);
        WritePrivateProfileString("MIDI Lib", "Ports", "D0,65535", "MIDILib.INI");
        WritePrivateProfileString("MIDI Lib", "Out1", "Capture to File", "MIDILib.INI");
        SetMidiDeviceCountsForTesting(1, 0);
        prepareProfiles();
        onBox = [this](const MessageBoxRecord&) {
            aboutOpenAtBox.push_back(frame::frameState().hwndAbout);
        };
        ASSERT_TRUE(startEditor());
        ASSERT_EQ(midi::midiState().midiEnabled, 1);
        char name[80] = {};
        ASSERT_TRUE(midi::midiLib.portName(0, name, sizeof name));
        ASSERT_STREQ(name, "Capture to File");
    }
    void TearDown() override {
        std::filesystem::remove(capture);
        EditorTest::TearDown();
    }

    // What an earlier run left in the INI files besides the port choice.
    virtual void prepareProfiles() {}

    std::vector<CapturedMessage> captured() const { return readCapture(capture); }
    std::vector<std::string> capturedHex() const { return readCaptureHex(capture); }

    std::string capture = windowsFolder.file("capture.txt");
    ScopedEnvironment captureFile{"ZANDOR_MIDI_CAPTURE", capture};
    std::vector<HWND> aboutOpenAtBox;
};
