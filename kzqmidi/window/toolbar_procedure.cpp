/*
 * Handles the messages of a toolbar window. WM_CREATE builds a ToolBarState and stores its address
 * in the window's extra bytes, WM_DESTROY takes it out again and hands it to destroyToolBar, and
 * other messages look it up first. A message listed in the table goes to its handler; the rest go
 * to toolBarMessage, and what that leaves unanswered goes to DefWindowProc. While no state is
 * stored, messages get the default handling.
 */
#include "window/toolbar_procedure.h"

#include "exports.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "toolbar/lifecycle.h"
#include "toolbar/messages.h"
#include "toolbar/mouse.h"
#include "window/surface_blit.h"
#include "window/window_services.h"

#include <algorithm>
#include <iterator>

namespace kzqmidi {
namespace {

// One set for every toolbar window of the process.
SharedDrawing sharedDrawing;

// Null before onCreate has stored a state, since Windows zero-fills the extra bytes, and again
// once onDestroy has cleared them.
ToolBarState* stateOf(HWND window) {
    return reinterpret_cast<ToolBarState*>(GetWindowLongPtr(window, 0));
}

// Mouse positions are signed: a captured mouse reports points left of and above the window.
int mouseX(LPARAM lParam) {
    // LOWORD is unsigned, so the cast restores the sign: 0xFFFB becomes -5 instead of 65531.
    return static_cast<std::int16_t>(LOWORD(lParam));
}
int mouseY(LPARAM lParam) {
    return static_cast<std::int16_t>(HIWORD(lParam));
}

LRESULT onCreate(HWND window, LPARAM lParam) {
    const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
    auto state = createToolBar(sharedDrawing, currentSystemColours(), create->hwndParent);
    if (!state)
        return -1;
    // From here the window owns the state; onDestroy wraps the address in a unique_ptr again. If
    // creation failed, nothing is stored and the -1 makes CreateWindow fail.
    SetWindowLongPtr(window, 0, reinterpret_cast<std::intptr_t>(state.release()));
    return 0;
}

void onDestroy(HWND window) {
    ToolBarState* state = stateOf(window);
    if (state == nullptr)
        return;
    // Cleared before the state goes, so that a message arriving during the teardown finds null
    // instead of a dying object.
    SetWindowLongPtr(window, 0, 0);
    destroyToolBar(sharedDrawing, std::unique_ptr<ToolBarState>(state));
}

struct Call {
    HWND window;
    ToolBarState& state;
    WPARAM wParam;
    LPARAM lParam;
};

using Handler = LRESULT (*)(const Call&);

LRESULT onSize(const Call& call) {
    HWND parent = GetParent(call.window);
    if (parent == nullptr)
        return 0;
    RECT client{};
    GetClientRect(parent, &client);
    // The size in the message is not used: the place follows from the width of the parent's client
    // area.
    const Rect place = placeInParent(client.right - client.left, GetSystemMetrics(SM_CXBORDER));
    MoveWindow(call.window, place.left, place.top, place.right - place.left,
               place.bottom - place.top, TRUE);
    return 0;
}

LRESULT onPaint(const Call& call) {
    PAINTSTRUCT paint{};
    HDC dc = BeginPaint(call.window, &paint);
    RECT client{};
    GetClientRect(call.window, &client);
    const SystemColours colours = currentSystemColours();
    Surface target(client.right, client.bottom, colours.buttonFace);
    const Rect area{paint.rcPaint.left, paint.rcPaint.top, paint.rcPaint.right,
                    paint.rcPaint.bottom};
    // Drawing goes to an off-screen surface in client coordinates, and only the invalid rectangle
    // is then copied to the window.
    paintToolBar(call.state, sharedDrawing, colours, moduleBitmap, target, area);
    if (dc != nullptr && target.width > 0)
        blitSurface(dc, target, area);
    // Needed after each BeginPaint, so it also runs when there was nothing to copy.
    EndPaint(call.window, &paint);
    return 0;
}

LRESULT onSysColorChange(const Call& call) {
    followSystemColours(sharedDrawing, call.state, currentSystemColours());
    InvalidateRect(call.window, nullptr, TRUE);
    return 0;
}

// The action is a template argument, so that each mouse message gets a plain function that fits
// the table's Handler type.
template <void (*Action)(ToolBarState&, ToolBarWindow&, int, int)>
LRESULT onMouse(const Call& call) {
    PlatformToolBarWindow window(call.window, call.state.commandWindow);
    Action(call.state, window, mouseX(call.lParam), mouseY(call.lParam));
    return 0;
}

// Controls send these messages to their parent, here the toolbar; passing them on lets the command
// window see them.
template <UINT Message> LRESULT toCommandWindow(const Call& call) {
    SendMessage(call.state.commandWindow, Message, call.wParam, call.lParam);
    return 0;
}

struct MessageRow {
    UINT message;
    Handler handler;
};

constexpr MessageRow windowMessages[] = {
    {WM_SIZE, onSize},
    {WM_PAINT, onPaint},
    {WM_SYSCOLORCHANGE, onSysColorChange},
    {WM_LBUTTONDOWN, onMouse<pressMouse>},
    {WM_MOUSEMOVE, onMouse<moveMouse>},
    {WM_LBUTTONUP, onMouse<releaseMouse>},
    {WM_DRAWITEM, toCommandWindow<WM_DRAWITEM>},
    {WM_MEASUREITEM, toCommandWindow<WM_MEASUREITEM>},
    {WM_VKEYTOITEM, toCommandWindow<WM_VKEYTOITEM>},
    {WM_CHARTOITEM, toCommandWindow<WM_CHARTOITEM>},
    {WM_COMMAND, toCommandWindow<WM_COMMAND>},
};

} // namespace
} // namespace kzqmidi

extern "C" KZQMIDI_EXPORT LRESULT TOOLBARWNDPROC(HWND window, UINT message, WPARAM wParam,
                                                 LPARAM lParam) {
    using namespace kzqmidi;
    if (message == WM_CREATE)
        return onCreate(window, lParam);
    if (message == WM_DESTROY) {
        onDestroy(window);
        return 0;
    }
    ToolBarState* state = stateOf(window);
    if (state == nullptr)
        return DefWindowProc(window, message, wParam, lParam);
    const auto row = std::find_if(
        std::begin(windowMessages), std::end(windowMessages),
        [message](const MessageRow& candidate) { return candidate.message == message; });
    if (row != std::end(windowMessages))
        return row->handler({window, *state, wParam, lParam});
    PlatformToolBarWindow services(window, state->commandWindow);
    // The test is whether there is a result, so an answer of 0 also ends the handling here.
    if (const auto result = toolBarMessage(*state, services, message, wParam, lParam))
        return *result;
    return DefWindowProc(window, message, wParam, lParam);
}
