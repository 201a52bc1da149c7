// A toolbar window that records what the toolbar asks of it.
#pragma once

#include "toolbar/toolbar_state.h"

#include <functional>
#include <vector>

// The defaulted comparison lets tests compare whole lists of recorded commands.
struct SentCommand {
    WPARAM wParam;
    LPARAM lParam;
    friend bool operator==(const SentCommand&, const SentCommand&) = default;
};

class RecordingWindow : public kzqmidi::ToolBarWindow {
public:
    static constexpr int id = 3224;

    // The command is recorded before the callback runs, so a callback that looks at the list finds
    // its own command there. Without a callback it is only recorded.
    void sendCommand(WPARAM wParam, LPARAM lParam) override {
        sent.push_back({wParam, lParam});
        if (onCommand)
            onCommand(wParam, lParam);
    }
    int controlId() const override { return id; }
    void invalidateButton(const kzqmidi::Rect& area) override { invalidated.push_back(area); }
    void repaintAll() override { ++repaints; }
    void updateNow() override { ++updates; }
    void captureMouse() override { captured = true; }
    void releaseMouse() override { captured = false; }

    // Forgets the recorded calls but keeps the capture state and the callback, so a test can clear
    // between press and release without losing the mouse.
    void clear() {
        sent.clear();
        invalidated.clear();
        repaints = 0;
        updates = 0;
    }

    std::vector<SentCommand> sent;
    std::vector<kzqmidi::Rect> invalidated;
    int repaints = 0;
    int updates = 0;
    bool captured = false;
    std::function<void(WPARAM, LPARAM)> onCommand;
};

// The notifications of a press and a release of the button with the command.
inline SentCommand pressNotification(int command) {
    // The control's id travels in wParam; lParam has the command in its low word and the kind of
    // notification in its high word. The cast keeps only the low 16 bits of the command.
    return {RecordingWindow::id, MAKELPARAM(static_cast<WORD>(command), TOOLBAR_NOTIFY_DOWN)};
}
inline SentCommand releaseNotification(int command) {
    return {RecordingWindow::id, MAKELPARAM(static_cast<WORD>(command), TOOLBAR_NOTIFY_UP)};
}
inline SentCommand commandOf(int command) {
    // A command proper carries its number in wParam and 0 in lParam, which tells it from the two
    // notifications above.
    return {static_cast<WPARAM>(command), 0};
}
