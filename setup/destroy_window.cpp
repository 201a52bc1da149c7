/*
 * Destroys a window and then has Qt carry out the pending deferred deletions, whichever object
 * they belong to.
 */
#include "setup/destroy_window.h"

#include "platform/window.h"

#include <QCoreApplication>
#include <QEvent>

namespace setup {

void destroyWindowNow(HWND window) {
    DestroyWindow(window);
    finishWindowDestructions();
}

void finishWindowDestructions() {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

} // namespace setup
