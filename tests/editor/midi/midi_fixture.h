// A running program's MIDI side for the tests: fresh Windows folder, every box answered,
// MIDILib.DLL linked and configured by port name, and the frame's main window a window
// that records what is dispatched to it.
#pragma once

#include "frame/base/frame_state.h"
#include "library_host.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "midilib/midilib.h"
#include "program_fixture.h"

#include <cstdlib>
#include <filesystem>
#include <string>

namespace midi::test {

inline std::string capturePath() {
    return (std::filesystem::temp_directory_path() /
            ("editor-midi-capture-" + std::to_string(getpid()) + ".txt"))
        .string();
}

class MidiFixture : public ProgramFixture {
protected:
    void SetUp() override {
        ProgramFixture::SetUp();
        ASSERT_TRUE(midi::bindMidiLib());
        std::filesystem::remove(capturePath());
        setenv("ZANDOR_MIDI_CAPTURE", capturePath().c_str(), 1);
        frame::frameState().hwndMain = mainWindow.handle();
        midi::midiState().midiEnabled = 1;
        midi::midiState().playing = false;
        midi::midiState().outPortCount = 0;
    }
    void TearDown() override {
        MidiLib_Ordinal34();
        frame::frameState().hwndMain = nullptr;
        midi::midiState().midiEnabled = 0;
        midi::midiState().playing = false;
        midi::midiState().outPortCount = 0;
        std::filesystem::remove(capturePath());
        ProgramFixture::TearDown();
    }

    // Configures the outputs as the port-list rebuild would learn them.
    void configure(const std::vector<std::string>& outputs) {
        ASSERT_TRUE(midilib::test::configureLibrary(capturePath(), outputs));
        midi::midiState().outPortCount = static_cast<WORD>(outputs.size());
        midi::midiState().midiEnabled = midi::midiState().outPortCount;
    }

    midilib::test::RecordingWindow mainWindow;
};

} // namespace midi::test
