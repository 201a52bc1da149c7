/*
 * Starts an Xvfb server and then openbox as child processes, and talks to them over one Xlib
 * connection that the methods share. What the window manager did is read from window properties
 * and geometry, while input is sent as XTEST events and activation as a message to the root
 * window. Requests to the manager are answered in its own time, so a caller that needs the result
 * has to wait for it. The connection is closed before the two children are stopped.
 */
#include "x_desktop.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

// Exiting here unwinds no stack, so ~XDesktop does not run for a half-built desktop; children
// already started end through the death signal set in startProgram.
[[noreturn]] void giveUp(const char* what) {
    std::fprintf(stderr, "X desktop: %s\n", what);
    std::exit(1);
}

// Returns the child's process id, or -1 when the fork fails, which stopProgram ignores. A program
// that cannot be executed is not reported here: the child exits with 127, and the constructor
// notices that the server or manager does not come up.
pid_t startProgram(const std::vector<std::string>& arguments, int keptDescriptor = -1) {
    pid_t child = fork();
    if (child == 0) {
        // The server and the manager end with the test program, however it ends, and keep
        // none of its output streams open after it.
        prctl(PR_SET_PDEATHSIG, SIGTERM);
        const int quiet = open("/dev/null", O_WRONLY);
        dup2(quiet, STDOUT_FILENO);
        dup2(quiet, STDERR_FILENO);
        std::vector<char*> argv;
        for (const std::string& argument : arguments)
            argv.push_back(const_cast<char*>(argument.c_str()));
        argv.push_back(nullptr);
        // This closes what the child inherited, such as the read end of the pipe and, for openbox,
        // the test's own X connection. The kept descriptor is the one on which Xvfb reports its
        // display number.
        for (int descriptor = 3; descriptor < 256; ++descriptor) {
            if (descriptor != keptDescriptor)
                close(descriptor);
        }
        execvp(argv[0], argv.data());
        // _exit skips the exit handlers and buffered output copied from the parent, which would
        // otherwise run or be written twice.
        _exit(127);
    }
    return child;
}

void stopProgram(pid_t child) {
    // For kill, -1 addresses every process the user may signal and 0 the caller's own group, so a
    // child that was not started must not get that far.
    if (child <= 0)
        return;
    kill(child, SIGTERM);
    // The child has about two seconds (200 waits of 10 ms) to end by itself before SIGKILL. Both
    // ways go through waitpid, so no zombie is left.
    for (int i = 0; i < 200; ++i) {
        if (waitpid(child, nullptr, WNOHANG) == child)
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);
}

// Windows vanish while a test looks at them; that is an answer, not a failure.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

// Returns the raw value, or nothing when the property or the window does not exist. The count is
// in items of the property's format, not in bytes.
std::vector<unsigned char> propertyBytes(Display* display, Window window, Atom property, Atom* type,
                                         int* format, unsigned long* count) {
    unsigned long after = 0;
    unsigned char* data = nullptr;
    *count = 0;
    if (XGetWindowProperty(display, window, property, 0, 1 << 20, False, AnyPropertyType, type,
                           format, count, &after, &data) != Success ||
        data == nullptr)
        return {};
    // Xlib hands over 32-bit items as longs, so where a long has 8 bytes, three items take 24
    // bytes and not 12.
    std::size_t unit = *format == 32 ? sizeof(long) : static_cast<std::size_t>(*format / 8);
    std::vector<unsigned char> bytes(data, data + *count * unit);
    XFree(data);
    return bytes;
}

} // namespace

// The steps depend on each other: the server reports its display number, the number gives the name
// for DISPLAY and the connection, and openbox inherits DISPLAY when it starts.
XDesktop::XDesktop() {
    int pipeEnds[2];
    if (pipe(pipeEnds) != 0)
        giveUp("no pipe");
    // With -displayfd the server picks a free display itself and writes its number and a newline
    // once it is ready. With -noreset it keeps its state when the last client disconnects.
    server_ = startProgram({"Xvfb", "-displayfd", std::to_string(pipeEnds[1]), "-screen", "0",
                            "1024x768x24", "-nolisten", "tcp", "-noreset"},
                           pipeEnds[1]);
    // While this process held the write end, a server that died early would not cause an end of
    // file, and the loop below would wait forever.
    close(pipeEnds[1]);
    std::string number;
    char c = 0;
    while (read(pipeEnds[0], &c, 1) == 1 && c != '\n')
        number += c;
    close(pipeEnds[0]);
    if (number.empty())
        giveUp("Xvfb did not start");
    displayName_ = ":" + number;
    setenv("DISPLAY", displayName_.c_str(), 1);
    // Xlib's default handler ends the process on a protocol error, such as a request for a window
    // that has just closed. The handler applies to all connections of the process.
    XSetErrorHandler(ignoreErrors);
    display_ = XOpenDisplay(displayName_.c_str());
    if (display_ == nullptr)
        giveUp("cannot connect to Xvfb");
    int event = 0, error = 0, major = 0, minor = 0;
    if (!XTestQueryExtension(display_, &event, &error, &major, &minor))
        giveUp("the server has no XTEST");

    manager_ = startProgram({"openbox", "--sm-disable"});
    Atom check = atom("_NET_SUPPORTING_WM_CHECK");
    // A window manager sets this property on the root window when it has taken over. Windows
    // mapped earlier could go without a frame, so the constructor waits up to about ten seconds.
    for (int i = 0; i < 1000; ++i) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        if (!propertyBytes(display_, DefaultRootWindow(display_), check, &type, &format, &count)
                 .empty())
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    giveUp("openbox did not start");
}

// Xlib ends the process when a connection breaks, so ours is closed before the server is stopped.
XDesktop::~XDesktop() {
    if (display_ != nullptr)
        XCloseDisplay(display_);
    stopProgram(manager_);
    stopProgram(server_);
}

Atom XDesktop::atom(const char* name) const {
    return XInternAtom(display_, name, False);
}

// The type is not checked, so window ids and atoms can be read this way too. A missing property or
// one of another format gives an empty list.
std::vector<long> XDesktop::cardinals(Window window, const char* property) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    std::vector<unsigned char> bytes =
        propertyBytes(display_, window, atom(property), &type, &format, &count);
    if (format != 32 || count == 0)
        return {};
    std::vector<long> values(count);
    std::memcpy(values.data(), bytes.data(), count * sizeof(long));
    return values;
}

std::vector<XAtom> XDesktop::atoms(Window window, const char* property) const {
    std::vector<long> values = cardinals(window, property);
    return std::vector<XAtom>(values.begin(), values.end());
}

std::vector<XWindow> XDesktop::clientWindows() const {
    // This makes sure the server has handled our own requests, but it does not wait for the
    // manager: a window just mapped may join the list later.
    XSync(display_, False);
    std::vector<long> values = cardinals(DefaultRootWindow(display_), "_NET_CLIENT_LIST");
    return std::vector<XWindow>(values.begin(), values.end());
}

std::string XDesktop::windowTitle(Window window) const {
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    std::vector<unsigned char> bytes =
        propertyBytes(display_, window, atom("_NET_WM_NAME"), &type, &format, &count);
    // Windows that set only the older property, as XStoreName does in openOtherWindow, are still
    // found by title.
    if (bytes.empty())
        bytes = propertyBytes(display_, window, XA_WM_NAME, &type, &format, &count);
    return std::string(bytes.begin(), bytes.end());
}

std::optional<XWindow> XDesktop::findClient(const std::string& title) const {
    for (Window window : clientWindows()) {
        if (windowTitle(window) == title)
            return window;
    }
    return std::nullopt;
}

ScreenRect XDesktop::clientRect(Window window) const {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(display_, window, &attributes) == 0)
        return {};
    // The attributes give a position relative to the parent, which is the manager's frame once the
    // window is framed. Translating the window's own origin to the root gives the place on the
    // screen.
    int x = 0, y = 0;
    Window child = None;
    XTranslateCoordinates(display_, window, DefaultRootWindow(display_), 0, 0, &x, &y, &child);
    return {x, y, x + attributes.width, y + attributes.height};
}

ScreenRect XDesktop::frameRect(Window window) const {
    ScreenRect client = clientRect(window);
    std::vector<long> extents = cardinals(window, "_NET_FRAME_EXTENTS");
    if (extents.size() != 4)
        return client;
    // The extents come in the order left, right, top, bottom. A client area of 100,100 to 300,200
    // with extents 1, 1, 20, 5 gives a frame of 99,80 to 301,205.
    return {client.left - static_cast<int>(extents[0]), client.top - static_cast<int>(extents[2]),
            client.right + static_cast<int>(extents[1]),
            client.bottom + static_cast<int>(extents[3])};
}

std::vector<std::string> XDesktop::classHint(Window window) const {
    XClassHint hint{};
    if (XGetClassHint(display_, window, &hint) == 0)
        return {};
    std::vector<std::string> names{hint.res_name != nullptr ? hint.res_name : "",
                                   hint.res_class != nullptr ? hint.res_class : ""};
    XFree(hint.res_name);
    XFree(hint.res_class);
    return names;
}

std::optional<XWindow> XDesktop::transientFor(Window window) const {
    Window owner = None;
    if (XGetTransientForHint(display_, window, &owner) == 0)
        return std::nullopt;
    return owner;
}

Window XDesktop::activeWindow() const {
    std::vector<long> values = cardinals(DefaultRootWindow(display_), "_NET_ACTIVE_WINDOW");
    return values.empty() ? None : static_cast<Window>(values[0]);
}

XWindow XDesktop::openOtherWindow(const std::string& title, const ScreenRect& place) const {
    Window window = XCreateSimpleWindow(display_, DefaultRootWindow(display_), place.left,
                                        place.top, static_cast<unsigned>(place.width()),
                                        static_cast<unsigned>(place.height()), 0, 0, 0xFFFFFF);
    XStoreName(display_, window, title.c_str());
    XSizeHints hints{};
    // These flags say that the user chose the place and size, so that the manager keeps to them
    // and does not place the window itself.
    hints.flags = USPosition | USSize;
    hints.x = place.left;
    hints.y = place.top;
    hints.width = place.width();
    hints.height = place.height();
    XSetWMNormalHints(display_, window, &hints);
    XMapWindow(display_, window);
    XSync(display_, False);
    return window;
}

void XDesktop::activate(XWindow window) const {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = atom("_NET_ACTIVE_WINDOW");
    event.xclient.format = 32;
    event.xclient.data.l[0] = 2; // a pager or task list asks
    event.xclient.data.l[1] = CurrentTime;
    // The event goes to the root window with the masks a window manager listens for; sent to the
    // window itself it would not reach the manager.
    XSendEvent(display_, DefaultRootWindow(display_), False,
               SubstructureRedirectMask | SubstructureNotifyMask, &event);
    XFlush(display_);
}

std::vector<unsigned long> XDesktop::pixels(const ScreenRect& rect) const {
    XSync(display_, False);
    XImage* image = XGetImage(display_, DefaultRootWindow(display_), rect.left, rect.top,
                              static_cast<unsigned>(rect.width()),
                              static_cast<unsigned>(rect.height()), AllPlanes, ZPixmap);
    // A rectangle that reaches outside the screen makes the request fail, and as errors are
    // ignored this shows only as an empty result.
    if (image == nullptr)
        return {};
    std::vector<unsigned long> values;
    for (int y = 0; y < rect.height(); ++y) {
        for (int x = 0; x < rect.width(); ++x)
            values.push_back(XGetPixel(image, x, y) & 0xFFFFFF);
    }
    XDestroyImage(image);
    return values;
}

void XDesktop::movePointer(int x, int y) const {
    XTestFakeMotionEvent(display_, -1, x, y, CurrentTime);
    XFlush(display_);
}

// The button stays down until releaseButton, so a drag is pressButton, movePointer and then
// releaseButton.
void XDesktop::pressButton(int x, int y) const {
    movePointer(x, y);
    XTestFakeButtonEvent(display_, 1, True, CurrentTime);
    XFlush(display_);
}

void XDesktop::releaseButton() const {
    XTestFakeButtonEvent(display_, 1, False, CurrentTime);
    XFlush(display_);
}

void XDesktop::click(int x, int y) const {
    pressButton(x, y);
    releaseButton();
}

// The names are X keysym names such as "Return" or "Alt_L". A keysym is turned into its physical
// key only, so a capital letter needs Shift as the modifier. The modifier is held around the whole
// key stroke.
void XDesktop::key(const char* keysymName, const char* modifierName) const {
    KeyCode modifier =
        modifierName != nullptr ? XKeysymToKeycode(display_, XStringToKeysym(modifierName)) : 0;
    KeyCode code = XKeysymToKeycode(display_, XStringToKeysym(keysymName));
    if (modifier != 0)
        XTestFakeKeyEvent(display_, modifier, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, True, CurrentTime);
    XTestFakeKeyEvent(display_, code, False, CurrentTime);
    if (modifier != 0)
        XTestFakeKeyEvent(display_, modifier, False, CurrentTime);
    XFlush(display_);
}
