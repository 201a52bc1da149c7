// The capture port: every message it is given is appended to a file, one line each:
// the steady-clock time in microseconds, then the bytes in hex ("1234567 F0 41 ... F7").
#pragma once

#include "core/ports.h"

#include <string>

namespace midilib {

inline constexpr const char* kCapturePortName = "Capture to File";

// Offers the one output port kCapturePortName while a file is named. appliesAtOnce: the
// port says it needs no pause after a message, as the built-in synthesizer does.
class CaptureSource : public PortSource {
public:
    explicit CaptureSource(std::string path, bool appliesAtOnce = false);
    std::vector<std::string> outputNames() override;
    std::vector<std::string> inputNames() override { return {}; }
    std::unique_ptr<OutputPort> openOutput(const std::string& name) override;
    std::unique_ptr<InputPort> openInput(const std::string& name, InputHandler handler) override;

private:
    std::string path_;
    bool appliesAtOnce_;
};

std::string captureLine(long long microseconds, Bytes message);

} // namespace midilib
