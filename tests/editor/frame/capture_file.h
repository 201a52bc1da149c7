// What MIDILib.DLL's capture port wrote: one line a message, the steady-clock time in
// microseconds, then the bytes in hex.
#pragma once

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

struct CapturedMessage {
    long long micros;
    std::string hex;
};

// A file that cannot be opened gives an empty list, the same as a capture with no messages.
inline std::vector<CapturedMessage> readCapture(const std::string& path) {
    std::vector<CapturedMessage> messages;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        CapturedMessage message{};
        fields >> message.micros;
        // Skips the blank after the time, then takes the rest of the line with the spaces between
        // its bytes.
        std::getline(fields >> std::ws, message.hex);
        messages.push_back(message);
    }
    return messages;
}

inline std::vector<std::string> readCaptureHex(const std::string& path) {
    std::vector<std::string> hex;
    for (const CapturedMessage& message : readCapture(path)) {
        hex.push_back(message.hex);
    }
    return hex;
}

// Notes begun and not ended in the messages, by channel and key.
inline int soundingNotes(const std::vector<std::string>& messages) {
    // Counts pairs of channel and key, not strokes: a key begun twice and ended once is still one
    // sounding note.
    std::map<std::pair<unsigned, unsigned>, int> sounding;
    for (const std::string& hex : messages) {
        std::istringstream bytes(hex);
        unsigned status = 0;
        unsigned key = 0;
        unsigned velocity = 0;
        // Messages of fewer than three bytes cannot be notes. A longer one, such as a SysEx, is
        // read for its first three and then matches neither status.
        if (!(bytes >> std::hex >> status >> key >> velocity)) {
            continue;
        }
        const bool on = (status & 0xF0) == 0x90 && velocity != 0;
        // By the MIDI standard a note-on with velocity 0 ends the note.
        const bool off = (status & 0xF0) == 0x80 || ((status & 0xF0) == 0x90 && velocity == 0);
        if (on || off) {
            sounding[{status & 0x0F, key}] += on ? 1 : -1;
        }
    }
    return static_cast<int>(
        std::ranges::count_if(sounding, [](auto& entry) { return entry.second > 0; }));
}
