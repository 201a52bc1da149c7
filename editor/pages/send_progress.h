// Shows in the main window's title how far a whole-patch send has come, and in the window
// "Sending Patch" once the send takes longer: a paced send of a fully edited patch takes
// 45 seconds and must not look hung.
#pragma once

#include "gs/transmission.h"
#include "platform/types.h"
#include "send_meter.h"

#include <string>

namespace pages {

// Passes every entry on to `target` and counts the messages that go out; the count and the
// bar are brought up to date inside the pauses of the run.
class SendProgress final : public gs::Transmission {
public:
    SendProgress(gs::Transmission& target, HWND titled, int total);
    ~SendProgress() override;
    SendProgress(const SendProgress&) = delete;
    SendProgress& operator=(const SendProgress&) = delete;

    void sendEditedEntry(const gs::EntryToSend& entry) override;
    void sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset, bool force) override;
    void runBegins(std::function<void()> inPause) override;
    void runEnds() override;

private:
    void showCount();

    gs::Transmission& target_;
    HWND titled_;
    std::string title_;
    int total_;
    int sent_ = 0;
    SendMeter meter_;
};

// The number of messages a whole-patch send of the store makes: the reset and every entry
// whose current bytes differ from its defaults, or the reset and the packed runs.
int wholePatchMessageCount(bool packed);

} // namespace pages
