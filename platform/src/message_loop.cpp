/*
 * Connects the message queue to Qt's event loop and gives the program its fetch and dispatch
 * calls. StartPlatform comes first, once a QCoreApplication exists, because the pump needs one. A
 * fetch then takes a message from the queue and reports it to the key capture, and DispatchMessage
 * routes it: keyboard input goes back to the key delivery, other messages to the target window's
 * procedure.
 */
#include "message_loop.h"

#include "application_events.h"
#include "dispatch_depth.h"
#include "key_capture.h"
#include "message_queue.h"
#include "platform/winmain.h"
#include "window_object.h"
#include "window_snapshots.h"

#include <QCoreApplication>

void StartPlatform() {
    // The pump reports true only when it was made now, so a repeated call does not install the
    // rest twice.
    if (!platform::startQueuePump())
        return;
    platform::installKeyCapture();
    platform::installApplicationEvents();
    platform::installWindowSnapshots();
}

BOOL GetMessage(MSG* message, HWND, UINT, UINT) {
    platform::FetchScope scope;
    while (!platform::takeMessage(message, true))
        platform::waitForMessage();
    platform::noteKeyFetched(*message);
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* message, HWND, UINT, UINT, UINT removeFlags) {
    platform::FetchScope scope;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!platform::takeMessage(message, (removeFlags & PM_REMOVE) != 0))
        return FALSE;
    platform::noteKeyFetched(*message);
    return TRUE;
}

BOOL TranslateMessage(const MSG* message) {
    return message != nullptr &&
           (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN);
}

LRESULT DispatchMessage(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr || message->hwnd == HWND_BROADCAST)
        return 0;
    // Only keyboard input carries a serial.
    if (message->inputSerial != 0) {
        platform::deliverQueuedKey(*message, false);
        return 0;
    }
    WindowObject* window = platform::windowRecord(message->hwnd);
    if (window == nullptr || window->procedure == nullptr)
        return 0;
    return platform::callProcedure(window->procedure, message->hwnd, message->message,
                                   message->wParam, message->lParam);
}
