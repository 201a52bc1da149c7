// Turns Qt key events into queued key messages while the main loop fetches, and hands
// them back to their widgets when the messages are dispatched.
#pragma once

#include "platform/messages.h"

#include <QKeyEvent>
#include <QWidget>

namespace platform {

void installKeyCapture();
void deliverKeyToWidget(QWidget* receiver, const QKeyEvent& event);

// Queues the key message and keeps its Qt event until the message is dispatched.
void queueKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, QWidget* receiver,
                     const QKeyEvent& event);
// Delivers a queued key message's original event to its widget; false when it is gone.
// Without dialog navigation the keys that navigate a dialog (Tab, Enter, Escape) are dropped
// for windows inside dialogs: only IsDialogMessage gives them their meaning.
bool deliverQueuedKey(const MSG& message, bool dialogNavigation);
// The Qt key event of a queued key message, while it waits to be dispatched; else null.
const QKeyEvent* queuedKeyEvent(const MSG& message);
// A message was taken from the queue: a key message's state becomes the key state.
void noteKeyFetched(const MSG& message);
// The key state GetKeyState reports follows each key message taken from the queue, and each
// key that reaches a widget without the queue (in a modal dialog, say).
void noteKeyTaken(const QKeyEvent& event);

// The virtual key of a Qt key event (keypad digits give the VK_NUMPAD keys).
int virtualKeyOf(const QKeyEvent& event);

} // namespace platform
