// Closes every About box that opens, as soon as its button is enabled, with a click on the
// button: what a test that runs the start-up (which shows the box) needs. Construct it before
// the start-up; the button is looked at every few milliseconds while the box's loop runs.
#pragma once

#include "../../platform/window_access.h"
#include "midi/about_box.h"
#include "platform/window.h"
#include "resources/about_template.h"

#include <QAbstractButton>
#include <QTimer>
#include <functional>

class AboutBoxCloser {
public:
    explicit AboutBoxCloser(bool armed = true) {
        QObject::connect(&timer_, &QTimer::timeout, [this] { closeWhenReady(); });
        timer_.setInterval(kPollMilliseconds);
        if (armed) {
            arm();
        }
    }

    void arm() { timer_.start(); }

    // Runs with the box still open, right before the click.
    std::function<void(HWND box)> beforeClosing;

    int closedCount() const { return closed_; }

private:
    static constexpr int kPollMilliseconds = 5;

    void closeWhenReady() {
        const HWND box = midi::hwndAbout;
        if (box == nullptr || !IsWindow(box)) {
            return;
        }
        const HWND button = GetDlgItem(box, resources::kAboutButtonId);
        if (button == nullptr || !IsWindowEnabled(button)) {
            return;
        }
        if (beforeClosing) {
            beforeClosing(box);
        }
        ++closed_;
        qobject_cast<QAbstractButton*>(widgetOf(button))->click();
    }

    QTimer timer_;
    int closed_ = 0;
};
