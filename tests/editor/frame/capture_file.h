// What MIDILib.DLL's capture port wrote: one line a message, the steady-clock time in
// microseconds, then the bytes in hex.
#pragma once

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

struct CapturedMessage {
    long long micros;
    std::string hex;
};

inline std::vector<CapturedMessage> readCapture(const std::string& path) {
    std::vector<CapturedMessage> messages;
    std::ifstream in(path);
    std::string line;
    while (std::getline(in, line)) {
        std::istringstream fields(line);
        CapturedMessage message{};
        fields >> message.micros;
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
