// The real start-up on the X desktop with MIDI on the capture port alone, so that a test reads
// the messages the library gave out.
#pragma once

#include "desktop_fixture.h"
#include "midi/binding/midi_state.h"
#include "platform/profile.h"

#include <filesystem>
#include <string>

class CaptureDesktopTest : public DesktopTest {
protected:
    void SetUp() override {
        DesktopTest::SetUp();
        std::filesystem::remove(capture);
        WritePrivateProfileString("MIDI Lib", "Ports", "D0,65535", "MIDILib.INI");
        WritePrivateProfileString("MIDI Lib", "Out1", "Capture to File", "MIDILib.INI");
        SetMidiDeviceCountsForTesting(1, 0);
        startOnDesktop();
        ASSERT_EQ(midi::midiState().midiEnabled, 1);
    }

    std::string capture = windowsFolder.file("capture.txt");
    ScopedEnvironment captureFile{"ZANDOR_MIDI_CAPTURE", capture};
};
