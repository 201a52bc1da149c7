// The real start-up with MIDILib.DLL playing to its capture port, as the MIDI set-up would
// configure it, and a message pump that counts the library's stop notifications on their
// way to the main window.
#pragma once

#include "../frame/capture_file.h"
#include "../frame/editor_fixture.h"
#include "frame/base/frame_state.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "platform/profile.h"
#include "player/playback.h"
#include "player/player_state.h"
#include "player/transport_commands.h"
#include "song_files.h"

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

namespace player::test {

constexpr UINT kStopNotification = WM_USER + 100;

class PlayerTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        std::filesystem::remove(capture);
        ASSERT_TRUE(startEditor());
        WritePrivateProfileString("MIDI Lib", "Ports", "D0,65535", "MIDILib.INI");
        WritePrivateProfileString("MIDI Lib", "Out1", "Capture to File", "MIDILib.INI");
        ASSERT_TRUE(midi::midiLib.applyConfig("D0,65535"));
        midi::midiState().midiEnabled = 1;
        midi::midiState().outPortCount = 1;
        frame::frameState().fileDirectories.szDirMID = songs.path();
        boxes.clear();
    }

    void TearDown() override {
        if (midi::midiState().playing) {
            stopThen(continuePause);
            pumpUntil([] { return !midi::midiState().playing; });
        }
        player::playerState().songPath.clear();
        player::playerState().newSongPath.clear();
        player::playerState().reloadPrevious = false;
        std::filesystem::remove(capture);
        EditorTest::TearDown();
    }

    // Dispatches what arrives until done() holds or the time is up, counting the stops.
    bool pumpUntil(const std::function<bool()>& done,
                   std::chrono::milliseconds limit = std::chrono::seconds(10)) {
        return pumpMessagesUntil(done, limit, [this](const MSG& message) {
            if (message.hwnd == frame::frameState().hwndMain &&
                message.message == kStopNotification) {
                ++stops;
            }
        });
    }

    std::string writeSong(const std::string& name, const Bytes& bytes) const {
        const std::string path = songs.file(name);
        writeFile(path, bytes);
        return path;
    }

    std::vector<CapturedMessage> captured() const { return readCapture(capture); }

    // The keys of the notes struck from the capture line `from` on, up to line `to`.
    std::vector<int> notesFrom(std::size_t from, std::size_t to = SIZE_MAX) const {
        std::vector<int> keys;
        const auto messages = captured();
        for (std::size_t i = from; i < std::min(to, messages.size()); ++i) {
            unsigned status = 0, key = 0, velocity = 0;
            if (std::sscanf(messages[i].hex.c_str(), "%X %X %X", &status, &key, &velocity) == 3 &&
                (status & 0xF0) == 0x90 && velocity != 0) {
                keys.push_back(static_cast<int>(key));
            }
        }
        return keys;
    }

    bool struck(int key, std::size_t from = 0) const {
        const auto keys = notesFrom(from);
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    TempFolder songs;
    std::string capture = windowsFolder.file("capture.txt");
    ScopedEnvironment captureFile{"ZANDOR_MIDI_CAPTURE", capture};
    int stops = 0;
};

} // namespace player::test
