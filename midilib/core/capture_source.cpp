/*
 * Records outgoing messages as text lines in a file. CaptureSource offers its port only while a
 * path is set, and each opened port has a file descriptor of its own; captureLine does the
 * formatting.
 */
#include "core/capture_source.h"

#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace midilib {

namespace {

class CapturePort : public OutputPort {
public:
    // Earlier contents stay, since the file is opened for appending, and a missing file is
    // created. When opening fails the constructor throws, so the destructor never sees a negative
    // descriptor.
    CapturePort(const std::string& path, bool appliesAtOnce)
        : fd_(::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644)),
          appliesAtOnce_(appliesAtOnce) {
        if (fd_ < 0) {
            throw PortError("cannot open the capture file " + path + ": " + std::strerror(errno));
        }
    }
    ~CapturePort() override { ::close(fd_); }

    // One write per line: appends from several threads never interleave inside a line.
    void send(Bytes message) override {
        // The steady clock has no fixed starting point, so only differences between lines mean
        // anything.
        const auto now = std::chrono::steady_clock::now().time_since_epoch();
        const std::string line = captureLine(
            std::chrono::duration_cast<std::chrono::microseconds>(now).count(), message);
        if (::write(fd_, line.data(), line.size()) != static_cast<ssize_t>(line.size())) {
            throw PortError(std::string("cannot write the capture file: ") + std::strerror(errno));
        }
    }

    bool appliesAtOnce() const override { return appliesAtOnce_; }

private:
    int fd_;
    bool appliesAtOnce_;
};

} // namespace

// 1234567 with the bytes F0 05 gives "1234567 F0 05" and a line feed; an empty message gives the
// time alone.
std::string captureLine(long long microseconds, Bytes message) {
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string line = std::to_string(microseconds);
    for (std::uint8_t byte : message) {
        // For 0x4F the high half is 4 and the low half 15, which pick '4' and 'F'.
        line += ' ';
        line += digits[byte >> 4];
        line += digits[byte & 0xF];
    }
    line += '\n';
    return line;
}

CaptureSource::CaptureSource(std::string path, bool appliesAtOnce)
    : path_(std::move(path)), appliesAtOnce_(appliesAtOnce) {}

std::vector<std::string> CaptureSource::outputNames() {
    if (path_.empty()) {
        return {};
    }
    return {kCapturePortName};
}

std::unique_ptr<OutputPort> CaptureSource::openOutput(const std::string& name) {
    if (path_.empty() || name != kCapturePortName) {
        throw PortError("no capture file is named");
    }
    return std::make_unique<CapturePort>(path_, appliesAtOnce_);
}

std::unique_ptr<InputPort> CaptureSource::openInput(const std::string&, InputHandler) {
    throw PortError("the capture port has no input");
}

} // namespace midilib
