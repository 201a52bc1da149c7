// The process's one message queue: posted messages and keyboard input in arrival order, and
// the waiting of the fetches that take them.
#pragma once

#include "platform/messages.h"

namespace platform {

// Creates the queue's link to the Qt event loop, on the thread that owns the windows, once
// a QCoreApplication exists; true when it made it now.
bool startQueuePump();

// The next message, or the quit message once nothing else waits; false when there is none.
bool takeMessage(MSG* message, bool remove);
// Until a message or the quit message is there, running Qt's events meanwhile.
void waitForMessage();

// A fetch of GetMessage or PeekMessage, for as long as it runs.
class FetchScope {
public:
    FetchScope();
    ~FetchScope();
    FetchScope(const FetchScope&) = delete;
    FetchScope& operator=(const FetchScope&) = delete;
};

// True while GetMessage or PeekMessage of the innermost procedure level waits for input, so
// keyboard input belongs in the queue rather than straight to the widgets.
bool queueIsFetching();

// Appends an input message (one with an input serial) in arrival order.
void postInputMessage(const MSG& message);

} // namespace platform
