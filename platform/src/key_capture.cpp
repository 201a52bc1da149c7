/*
 * Routes Qt key events through the message queue and back to their widgets. An application-wide
 * event filter swallows a key while the queue is fetching, posts a message for it and keeps a
 * clone of the event under a serial number that the message carries. When the message is
 * dispatched, deliverQueuedKey finds the clone by that serial and sends it to the widget, with a
 * flag set so that the filter lets it pass. The modifier state GetKeyState reports is updated as
 * keys are taken, not as they are pressed. All this state is unsynchronised and belongs to one
 * thread.
 */
#include "key_capture.h"

#include "message_queue.h"
#include "platform/clock.h"
#include "platform/keyboard.h"
#include "platform/messages.h"
#include "window_object.h"

#include <QApplication>
#include <QObject>
#include <QPointer>
#include <cstdint>
#include <map>
#include <memory>
#include <optional>

namespace platform {
namespace {

// Set while deliverKeyToWidget sends an event; without it the filter could queue the same key
// again instead of letting it reach the widget.
bool delivering = false;

// The receiver may be deleted while its message waits; the QPointer then reads as null and
// deliverQueuedKey drops the key.
struct PendingKey {
    QPointer<QWidget> receiver;
    std::unique_ptr<QKeyEvent> event;
};

// The key events kept until their messages are dispatched.
std::map<std::uint64_t, PendingKey> pendingKeys;
// Serials start at 1 because 0 marks a message without a key event. They only grow, so the map's
// first entry is the oldest.
std::uint64_t nextKeySerial = 1;
// Messages that are never dispatched would otherwise pile up events. The 257th entry pushes out
// the oldest, whose message then delivers nothing.
constexpr std::size_t keptKeyEvents = 256;

// The receiver's top-level window is a dialog, as its window record tells.
bool insideDialog(const QWidget* receiver) {
    const WindowObject* top = windowRecord(windowOfWidget(receiver->window()));
    return top != nullptr && top->dialog != nullptr;
}

bool isNavigationKey(int key) {
    return key == Qt::Key_Tab || key == Qt::Key_Backtab || key == Qt::Key_Escape ||
           key == Qt::Key_Return || key == Qt::Key_Enter;
}
// The modifier keys as of the last key taken; unset until the first.
std::optional<Qt::KeyboardModifiers> keyState;

struct KeyRow {
    int qtKey;
    int virtualKey;
};

// Digits, letters and function keys are missing because virtualKeyOf computes them. Backtab gives
// VK_TAB as well, so Shift+Tab is told apart by the state of Shift.
constexpr KeyRow namedKeys[] = {
    {Qt::Key_Backspace, VK_BACK},  {Qt::Key_Tab, VK_TAB},       {Qt::Key_Backtab, VK_TAB},
    {Qt::Key_Return, VK_RETURN},   {Qt::Key_Enter, VK_RETURN},  {Qt::Key_Shift, VK_SHIFT},
    {Qt::Key_Control, VK_CONTROL}, {Qt::Key_Alt, VK_MENU},      {Qt::Key_Escape, VK_ESCAPE},
    {Qt::Key_Space, VK_SPACE},     {Qt::Key_PageUp, VK_PRIOR},  {Qt::Key_PageDown, VK_NEXT},
    {Qt::Key_End, VK_END},         {Qt::Key_Home, VK_HOME},     {Qt::Key_Left, VK_LEFT},
    {Qt::Key_Up, VK_UP},           {Qt::Key_Right, VK_RIGHT},   {Qt::Key_Down, VK_DOWN},
    {Qt::Key_Insert, VK_INSERT},   {Qt::Key_Delete, VK_DELETE},
};

class KeyCapture : public QObject {
public:
    bool eventFilter(QObject* receiver, QEvent* event) override {
        if (delivering ||
            (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease))
            return false;
        // Qt offers a key to the QWindow before the widget; that first pass is let through, and
        // the filter sees the key again at the widget.
        auto* widget = qobject_cast<QWidget*>(receiver);
        if (widget == nullptr)
            return false;
        const auto& key = static_cast<const QKeyEvent&>(*event);
        HWND window = windowOfWidget(widget);
        // Here the widget gets the key directly and no message will be fetched for it, so the key
        // state has to be noted at once.
        if (window == nullptr || !queueIsFetching() ||
            QApplication::activeModalWidget() != nullptr ||
            QApplication::activePopupWidget() != nullptr) {
            noteKeyTaken(key);
            return false;
        }
        bool alt = key.modifiers().testFlag(Qt::AltModifier);
        UINT message = event->type() == QEvent::KeyPress ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN)
                                                         : (alt ? WM_SYSKEYUP : WM_KEYUP);
        // The low word is a repeat count of 1, the high word the low byte of the scan code: scan
        // code 0x26 gives 0x00260001.
        LPARAM lParam = MAKELPARAM(1, static_cast<WORD>(key.nativeScanCode() & 0xFF));
        queueKeyMessage(window, message, static_cast<WPARAM>(virtualKeyOf(key)), lParam, widget,
                        key);
        return true;
    }
};

} // namespace

// Calls before the application object exists do nothing, and a later call can still install the
// filter; once it is installed, further calls have no effect.
void installKeyCapture() {
    static KeyCapture* capture = nullptr;
    if (capture == nullptr && QCoreApplication::instance() != nullptr) {
        capture = new KeyCapture;
        QCoreApplication::instance()->installEventFilter(capture);
    }
}

// With Control held a key types nothing (as the original platform made no character of
// Ctrl with a digit, and edit fields ignored control characters); the key itself still acts.
void deliverKeyToWidget(QWidget* receiver, const QKeyEvent& event) {
    std::unique_ptr<QKeyEvent> copy(
        event.modifiers().testFlag(Qt::ControlModifier)
            ? new QKeyEvent(event.type(), event.key(), event.modifiers(), event.nativeScanCode(),
                            event.nativeVirtualKey(), event.nativeModifiers(), QString(),
                            event.isAutoRepeat(), static_cast<quint16>(event.count()))
            : event.clone());
    // The old value is restored rather than cleared, so a delivery nested inside another leaves
    // the outer one still marked.
    bool outer = delivering;
    delivering = true;
    QCoreApplication::sendEvent(receiver, copy.get());
    delivering = outer;
}

// The 5 of the top row gives '5', the 5 of the keypad VK_NUMPAD0 + 5, and F3 gives VK_F1 + 2.
int virtualKeyOf(const QKeyEvent& event) {
    int key = event.key();
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return event.modifiers().testFlag(Qt::KeypadModifier) ? VK_NUMPAD0 + (key - Qt::Key_0)
                                                              : '0' + (key - Qt::Key_0);
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return 'A' + (key - Qt::Key_A);
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return VK_F1 + (key - Qt::Key_F1);
    for (const KeyRow& row : namedKeys) {
        if (row.qtKey == key)
            return row.virtualKey;
    }
    return key & 0xFF;
}

void queueKeyMessage(HWND window, UINT message, WPARAM wParam, LPARAM lParam, QWidget* receiver,
                     const QKeyEvent& event) {
    std::uint64_t serial = nextKeySerial++;
    // Qt's event lives only as long as its handler runs, so the queue needs a clone.
    pendingKeys.emplace(serial, PendingKey{receiver, std::unique_ptr<QKeyEvent>(event.clone())});
    while (pendingKeys.size() > keptKeyEvents)
        pendingKeys.erase(pendingKeys.begin());
    postInputMessage(MSG{window, message, wParam, lParam, GetTickCount(), {0, 0}, serial});
}

bool deliverQueuedKey(const MSG& message, bool dialogNavigation) {
    auto found = pendingKeys.find(message.inputSerial);
    if (found == pendingKeys.end())
        return false;
    // The entry leaves the map before delivery, so messages dispatched from within the widget's
    // handler cannot deliver this key twice or invalidate the iterator.
    PendingKey key = std::move(found->second);
    pendingKeys.erase(found);
    if (key.receiver.isNull())
        return false;
    if (!dialogNavigation && isNavigationKey(key.event->key()) && insideDialog(key.receiver))
        return false;
    deliverKeyToWidget(key.receiver, *key.event);
    return true;
}

// The pointer is good only until the entry is delivered or pushed out by newer keys, so callers
// must not keep it.
const QKeyEvent* queuedKeyEvent(const MSG& message) {
    auto found = pendingKeys.find(message.inputSerial);
    return message.inputSerial == 0 || found == pendingKeys.end() ? nullptr
                                                                  : found->second.event.get();
}

void noteKeyFetched(const MSG& message) {
    if (const QKeyEvent* key = queuedKeyEvent(message))
        noteKeyTaken(*key);
}

void noteKeyTaken(const QKeyEvent& event) {
    // Qt gives a modifier key's own event the state after it.
    keyState = event.modifiers();
}

} // namespace platform

short GetKeyState(int virtualKey) {
    // Until a first key has been taken, Qt's current modifiers stand in.
    Qt::KeyboardModifiers modifiers =
        platform::keyState.value_or(QGuiApplication::keyboardModifiers());
    bool down = (virtualKey == VK_CONTROL && modifiers.testFlag(Qt::ControlModifier)) ||
                (virtualKey == VK_SHIFT && modifiers.testFlag(Qt::ShiftModifier)) ||
                (virtualKey == VK_MENU && modifiers.testFlag(Qt::AltModifier));
    // The top bit makes the short negative, so callers can test for a value below zero.
    return down ? static_cast<short>(0x8000) : 0;
}

// The low byte is the virtual key and 0x100 says that Shift is needed: 'a' gives 0x41, 'A' gives
// 0x141. Characters not handled here, such as '!', give -1.
short VkKeyScan(char character) {
    unsigned char c = static_cast<unsigned char>(character);
    if (c >= '0' && c <= '9')
        return static_cast<short>(c);
    if (c >= 'a' && c <= 'z')
        return static_cast<short>(c - 'a' + 'A');
    if (c >= 'A' && c <= 'Z')
        return static_cast<short>(0x100 | c);
    if (c == ' ')
        return VK_SPACE;
    if (c == '\t')
        return VK_TAB;
    if (c == '\r')
        return VK_RETURN;
    return -1;
}
