/*
 * Keeps one process-wide queue behind a mutex and lets fetches wait on it. PostMessage and
 * PostQuitMessage change it under the lock, then wake both a condition variable and, once
 * startQueuePump has made it, a QueuePump object in Qt's event loop. The pump leaves the queue
 * alone while a fetch waits at the current procedure depth and otherwise dispatches it, so
 * messages still arrive under a nested Qt loop.
 */
#include "message_queue.h"

#include "dispatch_depth.h"
#include "platform/clock.h"
#include "window_object.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <mutex>
#include <vector>

namespace platform {
namespace {

const QEvent::Type wakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

struct Queue {
    std::mutex lock;
    std::condition_variable arrived;
    std::deque<MSG> messages;
    bool quitPosted = false;
    int quitCode = 0;
};

Queue& queue() {
    static Queue instance;
    return instance;
}

// Main-thread state: the procedure depths at which a fetch waits.
std::vector<int> fetchDepths;

void dispatchAllQueued();

// Wakes the Qt loop when a message is posted. When no fetch of the innermost level is
// waiting (a modal dialog runs its own loop), it dispatches the queue itself.
class QueuePump : public QObject {
public:
    bool event(QEvent* e) override {
        if (e->type() != wakeEvent)
            return QObject::event(e);
        if (!queueIsFetching())
            dispatchAllQueued();
        return true;
    }
};

// Atomic because PostMessage reads it on other threads too, such as the one that awaits a child
// process.
std::atomic<QueuePump*> pump{nullptr};

void wakeLoop() {
    queue().arrived.notify_all();
    if (QueuePump* p = pump.load())
        QCoreApplication::postEvent(p, new QEvent(wakeEvent));
}

void dispatchAllQueued() {
    MSG message;
    // takeMessage has released the lock by the time the message is dispatched, so a procedure may
    // post or fetch messages itself.
    while (takeMessage(&message, true)) {
        if (message.message == WM_QUIT) {
            // A nested loop leaves the quit message for the main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchMessage(&message);
    }
}

} // namespace

bool startQueuePump() {
    if (pump.load() != nullptr || QCoreApplication::instance() == nullptr)
        return false;
    auto* created = new QueuePump;
    created->moveToThread(QCoreApplication::instance()->thread());
    pump.store(created);
    // Messages posted before the pump existed sent no wake event; this one covers them.
    wakeLoop();
    return true;
}

bool takeMessage(MSG* message, bool remove) {
    Queue& q = queue();
    std::lock_guard guard(q.lock);
    if (!q.messages.empty()) {
        *message = q.messages.front();
        if (remove)
            q.messages.pop_front();
        return true;
    }
    // Quit is a flag and not an entry, so it is seen only when the deque is empty: after
    // PostQuitMessage(3), a message posted later is still fetched before WM_QUIT with wParam 3.
    if (q.quitPosted) {
        *message =
            MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount(), {0, 0}, 0};
        if (remove)
            q.quitPosted = false;
        return true;
    }
    return false;
}

FetchScope::FetchScope() {
    fetchDepths.push_back(procedureDepth());
}

FetchScope::~FetchScope() {
    fetchDepths.pop_back();
}

void waitForMessage() {
    if (pump.load() != nullptr) {
        // Returns after Qt has handled some events, whether or not a message came, so the caller
        // must try takeMessage again in a loop.
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    Queue& q = queue();
    std::unique_lock guard(q.lock);
    q.arrived.wait(guard, [&q] { return !q.messages.empty() || q.quitPosted; });
}

bool queueIsFetching() {
    // A fetch at depth 0 records 0. If Qt then runs a procedure at depth 1 inside that fetch, 0
    // and 1 differ and the fetch no longer counts as waiting.
    return !fetchDepths.empty() && fetchDepths.back() == procedureDepth() && modalDepth() == 0;
}

void postInputMessage(const MSG& message) {
    Queue& q = queue();
    {
        std::lock_guard guard(q.lock);
        q.messages.push_back(message);
    }
    q.arrived.notify_all();
}

} // namespace platform

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    // Each live window without WS_CHILD gets its own queue entry; the result is TRUE even if there
    // is none.
    if (window == HWND_BROADCAST) {
        for (HWND target : platform::liveWindows()) {
            WindowObject* record = platform::windowRecord(target);
            if (record != nullptr && (record->style & WS_CHILD) == 0)
                PostMessage(target, message, wParam, lParam);
        }
        return TRUE;
    }
    if (window != nullptr && !platform::isLiveWindow(window))
        return FALSE;
    platform::Queue& q = platform::queue();
    {
        std::lock_guard guard(q.lock);
        q.messages.push_back(MSG{window, message, wParam, lParam, GetTickCount(), {0, 0}, 0});
    }
    platform::wakeLoop();
    return TRUE;
}

void PostQuitMessage(int exitCode) {
    platform::Queue& q = platform::queue();
    {
        std::lock_guard guard(q.lock);
        // A second call before the flag is taken replaces the exit code and adds no second quit.
        q.quitPosted = true;
        q.quitCode = exitCode;
    }
    platform::wakeLoop();
}
