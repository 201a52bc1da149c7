// The program side that MIDILib.DLL imports from: a host that records what the library
// posts and keeps its private profile in memory, so the entry points can be tested as a
// loaded library is used.
#pragma once

#include "platform/types.h"

#include <chrono>
#include <map>
#include <optional>
#include <string>

namespace midilib::test {

struct PostedMessage {
    HWND window;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

std::optional<PostedMessage> waitForPost(std::chrono::milliseconds timeout);

// Section "MIDI Lib" of WinJammr.INI, key to value.
std::map<std::string, std::string> midiLibSection();
void setProfileValue(const std::string& key, const std::string& value);

} // namespace midilib::test
