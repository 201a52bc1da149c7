// The program side of MIDILib.DLL in a test: a window that records what the library posts
// to it, the library's keys in the real MIDILib.INI of the test's Windows directory, and
// a port choice made by name as a configuration saved on an earlier run would make it.
#pragma once

#include "core/port_catalog.h"
#include "platform/types.h"

#include <string>
#include <vector>

namespace midilib::test {

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class RecordingWindow {
public:
    RecordingWindow();
    ~RecordingWindow();
    RecordingWindow(const RecordingWindow&) = delete;
    RecordingWindow& operator=(const RecordingWindow&) = delete;

    HWND handle() const { return window_; }
    // What has been dispatched to the window so far, oldest first.
    std::vector<PostedMessage>& messages();

private:
    HWND window_ = nullptr;
};

// A key of the section "MIDI Lib" of MIDILib.INI; empty when missing.
std::string profileValue(const std::string& key);
void setProfileValue(const std::string& key, const std::string& value);

// The library's own listing: the built-in synthesizer, ALSA, JACK, then the capture port
// writing to capturePath.
PortListing libraryListing(const std::string& capturePath);
// Saves the choice with its names and applies it with ordinal 4; false when the library
// refused it.
bool configureLibrary(const std::string& capturePath, const std::vector<std::string>& outputs,
                      const std::string& input = "");

} // namespace midilib::test
