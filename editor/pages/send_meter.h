// The window "Sending Patch": how many messages of a whole-patch send are out, as a count
// and a bar. It comes up once a send has taken half a second, so that short sends do not
// flash it.
#pragma once

#include "platform/types.h"

#include <chrono>

namespace pages {

constexpr int kSendCountId = 101;    // "Message 12 of 150"
constexpr int kSendBarFrameId = 102; // the bar's outline
constexpr int kSendBarId = 103;      // the part done
constexpr auto kSendMeterDelay = std::chrono::milliseconds(500);

class SendMeter {
public:
    SendMeter();
    ~SendMeter();
    SendMeter(const SendMeter&) = delete;
    SendMeter& operator=(const SendMeter&) = delete;

    // After each message: shows the window once the delay has passed, then the count.
    void update(int sent, int total);

private:
    std::chrono::steady_clock::time_point start_;
    HWND window_ = nullptr;
};

// The window while it is up, else null.
HWND openSendMeter();

} // namespace pages
