#include "message_queue.h"

#include "application_events.h"
#include "dialogs/dialog_state.h"
#include "dispatch_depth.h"
#include "key_capture.h"
#include "platform/clock.h"
#include "window_object.h"
#include "window_snapshots.h"

#include <QCoreApplication>
#include <QEvent>
#include <QGuiApplication>
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <vector>

namespace platform {
namespace {

const QEvent::Type wakeEvent = static_cast<QEvent::Type>(QEvent::registerEventType());

struct PendingKey {
    QPointer<QWidget> receiver;
    std::unique_ptr<QKeyEvent> event;
};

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

// Main-thread state: the procedure depths at which a fetch waits, and the key events kept
// until their messages are dispatched.
std::vector<int> fetchDepths;
std::map<std::uint64_t, PendingKey> pendingKeys;
std::uint64_t nextKeySerial = 1;
constexpr std::size_t keptKeyEvents = 256;

void dispatchAllQueued();

bool isNavigationKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
           key == Qt::Key_Return || key == Qt::Key_Enter;
}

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

std::atomic<QueuePump*> pump{nullptr};

void wakeLoop() {
    queue().arrived.notify_all();
    if (QueuePump* p = pump.load())
        QCoreApplication::postEvent(p, new QEvent(wakeEvent));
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
    if (q.quitPosted) {
        *message =
            MSG{nullptr, WM_QUIT, static_cast<WPARAM>(q.quitCode), 0, GetTickCount(), {0, 0}, 0};
        if (remove)
            q.quitPosted = false;
        return true;
    }
    return false;
}

void dispatchAllQueued() {
    MSG message;
    while (takeMessage(&message, true)) {
        if (message.message == WM_QUIT) {
            // A nested loop leaves the quit message for the main loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        DispatchMessage(&message);
    }
}

void noteFetched(const MSG& message) {
    auto key = pendingKeys.find(message.inputSerial);
    if (message.inputSerial != 0 && key != pendingKeys.end())
        noteKeyTaken(*key->second.event);
}

struct FetchScope {
    FetchScope() { fetchDepths.push_back(procedureDepth()); }
    ~FetchScope() { fetchDepths.pop_back(); }
    FetchScope(const FetchScope&) = delete;
    FetchScope& operator=(const FetchScope&) = delete;
};

void waitForMessage() {
    if (pump.load() != nullptr) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        return;
    }
    Queue& q = queue();
    std::unique_lock guard(q.lock);
    q.arrived.wait(guard, [&q] { return !q.messages.empty() || q.quitPosted; });
}

} // namespace

void connectQueueToEventLoop() {
    if (pump.load() != nullptr || QCoreApplication::instance() == nullptr)
        return;
    auto* created = new QueuePump;
    created->moveToThread(QCoreApplication::instance()->thread());
    pump.store(created);
    installKeyCapture();
    installApplicationEvents();
    installWindowSnapshots();
    wakeLoop();
}

bool queueIsFetching() {
    return !fetchDepths.empty() && fetchDepths.back() == procedureDepth() && modalDepth() == 0;
}

void queueKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, QWidget* receiver,
                     const QKeyEvent& event) {
    std::uint64_t serial = nextKeySerial++;
    pendingKeys.emplace(serial, PendingKey{receiver, std::unique_ptr<QKeyEvent>(event.clone())});
    while (pendingKeys.size() > keptKeyEvents)
        pendingKeys.erase(pendingKeys.begin());
    Queue& q = queue();
    {
        std::lock_guard guard(q.lock);
        q.messages.push_back(MSG{window, message, wParam, lParam, GetTickCount(), {0, 0}, serial});
    }
    q.arrived.notify_all();
}

bool deliverQueuedKey(const MSG& message, bool dialogNavigation) {
    auto found = pendingKeys.find(message.inputSerial);
    if (found == pendingKeys.end())
        return false;
    PendingKey key = std::move(found->second);
    pendingKeys.erase(found);
    if (key.receiver.isNull())
        return false;
    if (!dialogNavigation && isNavigationKey(key.event->key()) &&
        isDialogWidget(key.receiver->window()))
        return false;
    deliverKeyToWidget(key.receiver, *key.event);
    return true;
}

const QKeyEvent* queuedKeyEvent(const MSG& message) {
    auto found = pendingKeys.find(message.inputSerial);
    return message.inputSerial == 0 || found == pendingKeys.end() ? nullptr
                                                                  : found->second.event.get();
}

} // namespace platform

BOOL PostMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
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
        q.quitPosted = true;
        q.quitCode = exitCode;
    }
    platform::wakeLoop();
}

BOOL GetMessage(MSG* message, HWND, UINT, UINT) {
    platform::connectQueueToEventLoop();
    platform::FetchScope scope;
    while (!platform::takeMessage(message, true))
        platform::waitForMessage();
    platform::noteFetched(*message);
    return message->message == WM_QUIT ? FALSE : TRUE;
}

BOOL PeekMessage(MSG* message, HWND, UINT, UINT, UINT removeFlags) {
    platform::connectQueueToEventLoop();
    platform::FetchScope scope;
    if (QCoreApplication::instance() != nullptr)
        QCoreApplication::processEvents(QEventLoop::AllEvents);
    if (!platform::takeMessage(message, (removeFlags & PM_REMOVE) != 0))
        return FALSE;
    platform::noteFetched(*message);
    return TRUE;
}

BOOL TranslateMessage(const MSG* message) {
    return message != nullptr &&
           (message->message == WM_KEYDOWN || message->message == WM_SYSKEYDOWN);
}

LRESULT DispatchMessage(const MSG* message) {
    if (message == nullptr || message->hwnd == nullptr || message->hwnd == HWND_BROADCAST)
        return 0;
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
