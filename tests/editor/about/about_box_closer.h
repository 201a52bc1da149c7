// Closes every About box that opens, as soon as its button is enabled, with a click on the
// button: what a test that runs the start-up (which shows the box) needs. Make it a member of
// the test's fixture, so that it exists before the start-up runs; it looks at the box every
// few milliseconds while the box's loop runs. A fanfare that plays is cut short, unless the
// test wants to hear it out; the button then waits for the library's stop notification.
#pragma once

#include "../../platform/window_access.h"
#include "frame/base/frame_state.h"
#include "midi/about/about_box.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_entries.h"
#include "platform/window.h"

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
    void disarm() { timer_.stop(); }

    // Runs with the box still open, right before the click.
    std::function<void(HWND box)> beforeClosing;
    bool cutsFanfareShort = true;

    int closedCount() const { return closed_; }

private:
    static constexpr int kPollMilliseconds = 5;

    void closeWhenReady() {
        const HWND box = frame::frameState().hwndAbout;
        if (box == nullptr || !IsWindow(box)) {
            return;
        }
        const HWND button = GetDlgItem(box, midi::kAboutButtonId);
        if (button == nullptr || !IsWindowEnabled(button)) {
            if (cutsFanfareShort && midi::midiState().playing) {
                midi::midiLib.stop();
            }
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
