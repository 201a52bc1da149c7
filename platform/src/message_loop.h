// The program's side of the queue: connecting it to the Qt event loop with the key capture
// and the application's events, and the loop calls GetMessage, PeekMessage and
// DispatchMessage (declared in platform/messages.h).
#pragma once

namespace platform {

// Call on the thread that owns the windows, once a QCoreApplication exists. Window creation
// and the loop functions call it.
void connectQueueToEventLoop();

} // namespace platform
