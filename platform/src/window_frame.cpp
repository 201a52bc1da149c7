/*
 * Finds the frame a window manager puts around a top-level window and places windows by the corner
 * of that frame. The margins come from what the manager has announced on the window, then from
 * asking it and waiting briefly, and last from Qt's own geometry. Moving a window and reading its
 * place both build on these margins, in opposite directions, while Qt does not yet see a frame.
 * Without an X display, the margins are Qt's and the class name is not set.
 */
#include "window_frame.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <chrono>
#include <thread>

namespace platform {
namespace {

// How long a window manager may take to say what frame a window is going to get.
constexpr auto kFrameAnswerTime = std::chrono::milliseconds(200);

// Null without a GUI application or when Qt does not run on X11. The connection is Qt's own and
// must not be closed here.
Display* xDisplay() {
    auto* application = qobject_cast<QGuiApplication*>(QCoreApplication::instance());
    if (application == nullptr)
        return nullptr;
    auto* x11 = application->nativeInterface<QNativeInterface::QX11Application>();
    return x11 != nullptr ? x11->display() : nullptr;
}

// A failed read, a missing property and one of the wrong shape all give nullopt, which callers
// take as "not announced yet".
std::optional<QMargins> announcedExtents(Display* display, Window window) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Atom extents = XInternAtom(display, "_NET_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, window, extents, 0, 4, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) != Success ||
        data == nullptr)
        return std::nullopt;
    std::optional<QMargins> margins;
    if (format == 32 && count == 4) {
        // Xlib delivers items of format 32 as longs, even where a long has 64 bits.
        const auto* values = reinterpret_cast<const long*>(data);
        // The property lists left, right, top, bottom, but QMargins takes left, top, right,
        // bottom: 4, 4, 24, 4 becomes left 4, top 24, right 4, bottom 4.
        margins = QMargins(static_cast<int>(values[0]), static_cast<int>(values[2]),
                           static_cast<int>(values[1]), static_cast<int>(values[3]));
    }
    XFree(data);
    return margins;
}

// Looks for the request among the atoms the manager lists on the root window, reading at most 4096
// of them.
bool managerAnswersFrameRequests(Display* display) {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    Atom supported = XInternAtom(display, "_NET_SUPPORTED", False);
    Atom request = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    if (XGetWindowProperty(display, DefaultRootWindow(display), supported, 0, 4096, False, XA_ATOM,
                           &type, &format, &count, &after, &data) != Success ||
        data == nullptr)
        return false;
    const auto* atoms = reinterpret_cast<const Atom*>(data);
    bool found = false;
    for (unsigned long i = 0; i < count && !found; ++i)
        found = atoms[i] == request;
    XFree(data);
    return found;
}

std::optional<QMargins> requestExtents(Display* display, Window window) {
    // Asked first, so that a manager that does not know the request does not cost the full wait.
    if (!managerAnswersFrameRequests(display))
        return std::nullopt;
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "_NET_REQUEST_FRAME_EXTENTS", False);
    event.xclient.format = 32;
    // The message goes to the root window, where the manager listens, and names the window it is
    // about in its window field.
    XSendEvent(display, DefaultRootWindow(display), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + kFrameAnswerTime;
    // Polls the property about every 2 ms and blocks the calling thread meanwhile, for roughly 200
    // ms at worst.
    while (std::chrono::steady_clock::now() < deadline) {
        XSync(display, False);
        if (std::optional<QMargins> margins = announcedExtents(display, window))
            return margins;
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return std::nullopt;
}

} // namespace

QMargins frameMarginsOf(QWidget* window) {
    // Qt's view of the frame as differences of edges: an outer left of 100 and an inner left of
    // 104 give a margin of 4. Before the window is framed, the differences are 0.
    const QRect outer = window->frameGeometry();
    const QRect inner = window->geometry();
    const QMargins known(inner.left() - outer.left(), inner.top() - outer.top(),
                         outer.right() - inner.right(), outer.bottom() - inner.bottom());
    Display* display = xDisplay();
    if (display == nullptr || window->windowFlags().testFlag(Qt::FramelessWindowHint))
        return known;
    // winId creates the native window if there is none yet, so that a hidden window can be asked
    // about too.
    const auto id = static_cast<Window>(window->winId());
    if (std::optional<QMargins> margins = announcedExtents(display, id))
        return *margins;
    return requestExtents(display, id).value_or(known);
}

bool isFramed(QWidget* window) {
    return window->frameGeometry() != window->geometry();
}

void moveTopLevel(QWidget* window, const QPoint& frameTopLeft) {
    // Qt places a framed window by its frame, one not framed yet by its client area.
    const QMargins frame = frameMarginsOf(window);
    // With a frame of 4 on the left and 24 on top, the point (100, 50) is passed on as it is for a
    // framed window and as (104, 74) for one not framed yet.
    window->move(isFramed(window) ? frameTopLeft
                                  : frameTopLeft + QPoint(frame.left(), frame.top()));
    // Qt hands a hidden window's place to the manager only as a wish it may overrule.
    if (QWindow* handle = window->windowHandle())
        handle->setGeometry(window->geometry());
}

QPoint frameTopLeftOf(QWidget* window) {
    if (isFramed(window))
        return window->frameGeometry().topLeft();
    // The reverse of the step in moveTopLevel: a client corner at (104, 74) with margins 4 and 24
    // gives (100, 50).
    const QMargins frame = frameMarginsOf(window);
    return window->pos() - QPoint(frame.left(), frame.top());
}

void nameWindowClass(QWidget* window, const std::string& className) {
    Display* display = xDisplay();
    if (display == nullptr)
        return;
    QByteArray program = QFileInfo(QCoreApplication::applicationFilePath())
                             .completeBaseName()
                             .toLower()
                             .toLocal8Bit();
    QByteArray name = QByteArray::fromStdString(className);
    // The hint points into the two byte arrays, so both must live until XSetClassHint has
    // returned. A program file named Tool.bin gives the instance name "tool"; the class name keeps
    // its case.
    XClassHint hint{program.data(), name.data()};
    XSetClassHint(display, static_cast<Window>(window->winId()), &hint);
    XFlush(display);
}

} // namespace platform
