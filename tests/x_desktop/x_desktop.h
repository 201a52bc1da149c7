// A real X desktop for tests where placement, focus or input matter: an Xvfb server on a
// free display with the openbox window manager, and a connection of the test's own that
// reads what the window manager did and sends input through the XTEST extension, as a
// person's mouse and keyboard would. Start it before the QApplication, so that the program
// under test connects to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <sys/types.h>
#include <vector>

// X's own types, without Xlib's macros (which collide with Qt's names) in every test.
using XWindow = unsigned long;
using XAtom = unsigned long;
struct _XDisplay;

struct ScreenRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    int width() const { return right - left; }
    int height() const { return bottom - top; }
};

class XDesktop {
public:
    // Starts the server and the window manager and points DISPLAY at them; fails the
    // program when either does not start.
    XDesktop();
    ~XDesktop();
    XDesktop(const XDesktop&) = delete;
    XDesktop& operator=(const XDesktop&) = delete;

    const std::string& displayName() const { return displayName_; }
    _XDisplay* connection() const { return display_; }

    // The windows the window manager manages, oldest first.
    std::vector<XWindow> clientWindows() const;
    std::string windowTitle(XWindow window) const;
    std::optional<XWindow> findClient(const std::string& title) const;
    // The client area on the screen, and the whole window with the frame the manager drew.
    ScreenRect clientRect(XWindow window) const;
    ScreenRect frameRect(XWindow window) const;
    std::vector<std::string> classHint(XWindow window) const;
    std::vector<long> cardinals(XWindow window, const char* property) const;
    std::vector<XAtom> atoms(XWindow window, const char* property) const;
    XAtom atom(const char* name) const;
    std::optional<XWindow> transientFor(XWindow window) const;
    XWindow activeWindow() const;

    // A window of another program, mapped and framed by the manager; and asking the manager
    // to activate a window, as a click on its title or the task list would.
    XWindow openOtherWindow(const std::string& title, const ScreenRect& place) const;
    void activate(XWindow window) const;

    // The screen's pixels in the rectangle, row by row, as 0xRRGGBB.
    std::vector<unsigned long> pixels(const ScreenRect& rect) const;

    // Input through XTEST; each call is flushed to the server at once.
    void movePointer(int x, int y) const;
    void pressButton(int x, int y) const;
    void releaseButton() const;
    void click(int x, int y) const;
    void key(const char* keysymName, const char* modifierName = nullptr) const;

private:
    pid_t server_ = -1;
    pid_t manager_ = -1;
    std::string displayName_;
    _XDisplay* display_ = nullptr;
};
