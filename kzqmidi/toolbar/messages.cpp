/*
 * Answers a toolbar message by finding its number in messageTable and calling the handler there
 * with a Call, which bundles the state, the window and both parameters. Handlers decode the
 * parameters, then read the button list themselves or hand the change to the button, strip and
 * geometry functions. Queries by command answer -1 when indexOfCommand finds nothing, while
 * getButton and getButtonRect answer 0 for an index out of range.
 */
#include "toolbar/messages.h"

#include "toolbar/buttons.h"
#include "toolbar/geometry.h"
#include "toolbar/strips.h"

#include <algorithm>
#include <cstring>
#include <iterator>

namespace kzqmidi {
namespace {

// The parameters mean different things per message, so a handler must pick the accessor that fits
// its own: lParam is a flag for on() but an address for pointer().
struct Call {
    ToolBarState& state;
    ToolBarWindow& window;
    WPARAM wParam;
    LPARAM lParam;

    // Commands are signed 16-bit values, so a low word of 0xFFFF is command -1.
    std::int16_t command() const { return static_cast<std::int16_t>(LOWORD(wParam)); }
    bool on() const { return LOWORD(lParam) != 0; }
    template <typename T> T* pointer() const { return reinterpret_cast<T*>(lParam); }
};

using Handler = std::int16_t (*)(const Call&);

// The bit is a template argument, so one body serves several messages and still yields a plain
// function pointer for the table.
template <std::uint8_t Bit> std::int16_t changeBit(const Call& call) {
    return changeStateBit(call.state, call.window, call.command(), Bit, call.on());
}

// A set bit comes back as its own mask value, not as 1, so callers should test for nonzero. Since
// -1 is nonzero too, an unknown command has to be told apart first.
template <std::uint8_t Bit> std::int16_t readBit(const Call& call) {
    const auto index = indexOfCommand(call.state, call.command());
    return index ? call.state.buttons[*index].state & Bit : -1;
}

// Replaces the whole state byte, unlike changeBit; bits of lParam above the low eight are dropped.
std::int16_t setState(const Call& call) {
    return setStateByte(call.state, call.window, call.command(),
                        static_cast<std::uint8_t>(call.lParam & 0xFF));
}

std::int16_t getState(const Call& call) {
    const auto index = indexOfCommand(call.state, call.command());
    return index ? call.state.buttons[*index].state : -1;
}

// The low word of wParam is the number of pictures; the result is the index of the strip's first
// picture, or -1.
std::int16_t addBitmapMessage(const Call& call) {
    const auto* source = call.pointer<const ToolBitmapSource>();
    if (source == nullptr)
        return -1;
    return static_cast<std::int16_t>(addBitmap(call.state, LOWORD(call.wParam), *source));
}

// Appending is an insertion at the current end, with the number of buttons in wParam. In
// insertButton wParam is the position instead, and the number is fixed at 1.
std::int16_t addButtons(const Call& call) {
    return insertButtons(call.state, call.window, call.state.buttons.size(),
                         call.pointer<const void>(), LOWORD(call.wParam));
}

std::int16_t insertButton(const Call& call) {
    return insertButtons(call.state, call.window, LOWORD(call.wParam), call.pointer<const void>(),
                         1);
}

std::int16_t deleteButtonMessage(const Call& call) {
    return deleteButton(call.state, call.window, LOWORD(call.wParam));
}

std::int16_t getButton(const Call& call) {
    const std::size_t index = LOWORD(call.wParam);
    if (index >= call.state.buttons.size())
        return 0;
    std::memcpy(call.pointer<void>(), &call.state.buttons[index], sizeof(ToolButton));
    return 1;
}

std::int16_t buttonCount(const Call& call) {
    return static_cast<std::int16_t>(call.state.buttons.size());
}

// A hidden button has no rectangle, so it answers 0 just like an index out of range.
std::int16_t getButtonRect(const Call& call) {
    const auto area = buttonRedrawRect(call.state, LOWORD(call.wParam));
    if (!area || call.lParam == 0)
        return 0;
    *call.pointer<RECT>() = RECT{area->left, area->top, area->right, area->bottom};
    return 1;
}

std::int16_t commandToIndex(const Call& call) {
    const auto index = indexOfCommand(call.state, call.command());
    return index ? static_cast<std::int16_t>(*index) : -1;
}

struct MessageRow {
    UINT message;
    Handler handler;
};

// The order of rows does not matter as long as a message appears once, because the search stops at
// the first match.
constexpr MessageRow messageTable[] = {
    {TOOLBAR_ENABLEBUTTON, changeBit<BUTTON_ENABLED>},
    {TOOLBAR_CHECKBUTTON, changeBit<BUTTON_CHECKED>},
    {TOOLBAR_PRESSBUTTON, changeBit<BUTTON_PRESSED>},
    {TOOLBAR_HIDEBUTTON, changeBit<BUTTON_HIDDEN>},
    {TOOLBAR_INDETERMINATE, changeBit<BUTTON_INDETERMINATE>},
    {TOOLBAR_ISENABLED, readBit<BUTTON_ENABLED>},
    {TOOLBAR_ISCHECKED, readBit<BUTTON_CHECKED>},
    {TOOLBAR_ISPRESSED, readBit<BUTTON_PRESSED>},
    {TOOLBAR_ISHIDDEN, readBit<BUTTON_HIDDEN>},
    {TOOLBAR_ISINDETERMINATE, readBit<BUTTON_INDETERMINATE>},
    {TOOLBAR_SETSTATE, setState},
    {TOOLBAR_GETSTATE, getState},
    {TOOLBAR_ADDBITMAP, addBitmapMessage},
    {TOOLBAR_ADDBUTTONS, addButtons},
    {TOOLBAR_INSERTBUTTON, insertButton},
    {TOOLBAR_DELETEBUTTON, deleteButtonMessage},
    {TOOLBAR_GETBUTTON, getButton},
    {TOOLBAR_BUTTONCOUNT, buttonCount},
    {TOOLBAR_COMMANDTOINDEX, commandToIndex},
    {TOOLBAR_GETBUTTONRECT, getButtonRect},
};

} // namespace

std::optional<LRESULT> toolBarMessage(ToolBarState& state, ToolBarWindow& window, UINT message,
                                      WPARAM wParam, LPARAM lParam) {
    const auto row = std::find_if(std::begin(messageTable), std::end(messageTable),
                                  [message](const MessageRow& r) { return r.message == message; });
    if (row == std::end(messageTable))
        return std::nullopt;
    return static_cast<LRESULT>(row->handler({state, window, wParam, lParam}));
}

} // namespace kzqmidi
