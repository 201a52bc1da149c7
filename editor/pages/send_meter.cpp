/*
 * Shows how far a send has come in a small window that appears only once the send has lasted
 * longer than a set delay. The delay is measured from construction, and update does the opening,
 * so a short send shows nothing. The destructor removes the window and clears the shared handle.
 */
#include "send_meter.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "platform/dialogs.h"
#include "platform/window.h"

#include <algorithm>
#include <string>

namespace pages {
namespace {

// Converts the control's screen rectangle to dialog coordinates, which MoveWindow expects for a
// child window.
RECT rectInDialog(HWND dialog, HWND control) {
    RECT rect{};
    GetWindowRect(control, &rect);
    POINT topLeft{rect.left, rect.top};
    POINT bottomRight{rect.right, rect.bottom};
    ScreenToClient(dialog, &topLeft);
    ScreenToClient(dialog, &bottomRight);
    return {topLeft.x, topLeft.y, bottomRight.x, bottomRight.y};
}

} // namespace

SendMeter::SendMeter() : start_(std::chrono::steady_clock::now()) {}

SendMeter::~SendMeter() {
    if (window_ != nullptr) {
        DestroyWindow(window_);
        frame::frameState().hwndSendMeter = nullptr;
    }
}

void SendMeter::update(int sent, int total) {
    if (window_ == nullptr) {
        if (std::chrono::steady_clock::now() - start_ < kSendMeterDelay) {
            return;
        }
        window_ = CreateDialog(frame::frameState().hInstApp, "SendingPatch",
                               frame::frameState().hwndMain, nullptr);
        // If creation fails, the next update tries again.
        if (window_ == nullptr) {
            return;
        }
        frame::frameState().hwndSendMeter = window_;
        frame::placeWindow(window_, frame::Placement::ScreenCentre);
        ShowWindow(window_, SW_SHOW);
    }
    const std::string count = "Message " + std::to_string(sent) + " of " + std::to_string(total);
    SetDlgItemText(window_, kSendCountId, count.c_str());
    const RECT outline = rectInDialog(window_, GetDlgItem(window_, kSendBarFrameId));
    const int inside = outline.right - outline.left - 2;
    // Multiplying first keeps the fraction: 30 of 120 messages in 200 pixels gives 50. A count
    // beyond the total fills the bar, and a total of 0 leaves it empty.
    const int done = total > 0 ? inside * std::min(sent, total) / total : 0;
    MoveWindow(GetDlgItem(window_, kSendBarId), outline.left + 1, outline.top + 1, done,
               outline.bottom - outline.top - 2, TRUE);
    // Paints at once instead of waiting for the message loop.
    UpdateWindow(window_);
}

HWND openSendMeter() {
    return frame::frameState().hwndSendMeter;
}

} // namespace pages
