// Turns Qt key events into queued key messages while the main loop fetches, and hands
// them back to their widgets when the messages are dispatched.
#pragma once

#include <QKeyEvent>
#include <QWidget>

namespace platform {

void installKeyCapture();
void deliverKeyToWidget(QWidget* receiver, const QKeyEvent& event);
// The key state GetKeyState reports follows each key message taken from the queue, and each
// key that reaches a widget without the queue (in a modal dialog, say).
void noteKeyTaken(const QKeyEvent& event);

// The virtual key of a Qt key event (keypad digits give the VK_NUMPAD keys).
int virtualKeyOf(const QKeyEvent& event);

} // namespace platform
