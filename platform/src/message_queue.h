// The process's one message queue: posted messages and keyboard input in arrival order.
#pragma once

#include "platform/messages.h"

#include <QKeyEvent>
#include <QPointer>
#include <optional>

namespace platform {

// Creates the queue's link to the Qt event loop; call on the thread that owns the windows,
// once a QCoreApplication exists. Window creation and the loop functions call it.
void connectQueueToEventLoop();

// True while GetMessage or PeekMessage of the innermost procedure level waits for input, so
// keyboard input belongs in the queue rather than straight to the widgets.
bool queueIsFetching();

void queueKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, QWidget* receiver,
                     const QKeyEvent& event);
// Delivers a queued key message's original event to its widget; false when it is gone.
// Without dialog navigation the keys that navigate a dialog (Tab, Enter, Escape) are dropped
// for windows inside dialogs: only IsDialogMessage gives them their meaning.
bool deliverQueuedKey(const MSG& message, bool dialogNavigation);
// The Qt key event of a queued key message, while it waits to be dispatched.
const QKeyEvent* queuedKeyEvent(const MSG& message);

} // namespace platform
