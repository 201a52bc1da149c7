/*
 * Keeps the table that decides whether a window handle is live. A handle is the address of its
 * record, and it counts as live while the map owns that record. Forgetting a window moves the
 * record into a queue, so lookups fail at once although the memory stays taken for a while. The
 * map and the list of creation order change together under one lock. Widgets lead back to their
 * window through a dynamic property holding the handle.
 */
#include "window_object.h"

#include <algorithm>
#include <deque>
#include <memory>
#include <mutex>
#include <unordered_map>

namespace platform {
namespace {

constexpr const char* windowProperty = "platform.hwnd";

// Records of destroyed windows are kept a while, so that a new window does not get the
// handle of one that messages may still be queued for.
constexpr std::size_t keptDestroyedWindows = 1024;

struct Registry {
    std::mutex lock;
    std::unordered_map<HWND, std::unique_ptr<WindowObject>> windows;
    std::vector<HWND> creationOrder;
    std::deque<std::unique_ptr<WindowObject>> destroyed;
};

Registry& registry() {
    static Registry instance;
    return instance;
}

} // namespace

HWND adoptWindow(WindowObject* window) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    r.windows.emplace(window, std::unique_ptr<WindowObject>(window));
    r.creationOrder.push_back(window);
    return window;
}

void forgetWindow(HWND window) {
    // Declared outside the locked block, so that a record pushed out of the queue is destroyed
    // after the lock is released.
    std::unique_ptr<WindowObject> record;
    {
        Registry& r = registry();
        std::lock_guard guard(r.lock);
        auto found = r.windows.find(window);
        if (found == r.windows.end())
            return;
        record = std::move(found->second);
        r.windows.erase(found);
        std::erase(r.creationOrder, window);
        r.destroyed.push_back(std::move(record));
        // With 1024 records kept, the next one pushes out the oldest, whose address may then be
        // used for a new window.
        if (r.destroyed.size() > keptDestroyedWindows)
            record = std::move(r.destroyed.front()), r.destroyed.pop_front();
    }
}

bool isLiveWindow(HWND window) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    return r.windows.contains(window);
}

// The lock covers the lookup, not the use of the pointer. Look the record up again after sending a
// message, since a handler may have destroyed the window.
WindowObject* windowRecord(HWND window) {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    auto found = r.windows.find(window);
    return found == r.windows.end() ? nullptr : found->second.get();
}

void attachWidget(HWND window, QWidget* widget) {
    // Written straight through the handle, so the window must be live.
    window->widget = widget;
    widget->setProperty(windowProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

QWidget* clientWidgetOf(HWND window) {
    WindowObject* record = windowRecord(window);
    if (record == nullptr)
        return nullptr;
    return record->client != nullptr ? record->client.data() : record->widget.data();
}

HWND windowOfWidget(const QWidget* widget) {
    for (const QWidget* w = widget; w != nullptr; w = w->parentWidget()) {
        QVariant value = w->property(windowProperty);
        if (value.isValid()) {
            HWND window = reinterpret_cast<HWND>(value.value<quintptr>());
            // A widget can outlast its window and still carry the old handle. Such a handle is
            // passed over and the search goes on with the parent.
            if (isLiveWindow(window))
                return window;
        }
    }
    return nullptr;
}

// Returns a copy in creation order. Callers can walk it while windows come and go, but must check
// that each handle is still live.
std::vector<HWND> liveWindows() {
    Registry& r = registry();
    std::lock_guard guard(r.lock);
    return r.creationOrder;
}

} // namespace platform
