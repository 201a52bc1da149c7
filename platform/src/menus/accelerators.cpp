// Accelerator keys: a key message that matches a row becomes the row's command.
#include "../key_capture.h"
#include "platform/keyboard.h"
#include "platform/menus.h"
#include "platform/resources.h"

namespace platform {
namespace {

// The character the key types, with Control making the control characters (Ctrl+T is 20).
int typedCharacter(const QKeyEvent& key) {
    bool control = key.modifiers().testFlag(Qt::ControlModifier);
    if (control && key.key() >= Qt::Key_A && key.key() <= Qt::Key_Z)
        return key.key() - Qt::Key_A + 1;
    QString text = key.text();
    return text.isEmpty() ? 0 : text.at(0).unicode();
}

bool matches(const ACCEL& row, const MSG& message, const QKeyEvent& key) {
    Qt::KeyboardModifiers modifiers = key.modifiers();
    bool alt = modifiers.testFlag(Qt::AltModifier);
    // A character row compares only Alt, since Shift and Control already show in the character; 0
    // stands for no character and never matches.
    if ((row.fVirt & FVIRTKEY) == 0)
        return row.key != 0 && row.key == typedCharacter(key) && alt == ((row.fVirt & FALT) != 0);
    // A virtual-key row needs the exact modifiers: a Ctrl+S row ignores Ctrl+Shift+S.
    return row.key == message.wParam &&
           modifiers.testFlag(Qt::ControlModifier) == ((row.fVirt & FCONTROL) != 0) &&
           modifiers.testFlag(Qt::ShiftModifier) == ((row.fVirt & FSHIFT) != 0) &&
           alt == ((row.fVirt & FALT) != 0);
}

} // namespace
} // namespace platform

HACCEL LoadAccelerators(HINSTANCE module, const char* name) {
    HRSRC resource = FindResource(module, name, RT_ACCELERATOR);
    return resource == nullptr ? nullptr : static_cast<HACCEL>(resource->data);
}

int TranslateAccelerator(HWND window, HACCEL accelerators, MSG* message) {
    if (accelerators == nullptr || message == nullptr || !IsWindow(window) ||
        (message->message != WM_KEYDOWN && message->message != WM_SYSKEYDOWN))
        return 0;
    // Reads the stored event without taking it, so this must run before the message is delivered;
    // afterwards there is no event and no match.
    const QKeyEvent* key = platform::queuedKeyEvent(*message);
    if (key == nullptr)
        return 0;
    for (std::size_t i = 0; i < accelerators->count; ++i) {
        const ACCEL& row = accelerators->entries[i];
        if (!platform::matches(row, *message, *key))
            continue;
        if (HMENU menu = GetMenu(window)) {
            // Lets the window update its menu first, so the state read next is current.
            SendMessage(window, WM_INITMENU, reinterpret_cast<WPARAM>(menu), 0);
            int state = GetMenuState(menu, row.cmd, MF_BYCOMMAND);
            // -1 means the command is not in the menu; as all its bits are set it must be ruled
            // out before the flag test. A disabled command still returns 1, so the key counts as
            // handled.
            if (state != -1 && (state & (MF_GRAYED | MF_DISABLED)) != 0)
                return 1;
        }
        // The high word 1 tells this apart from a menu click, which sends 0.
        SendMessage(window, WM_COMMAND, row.cmd, MAKELPARAM(0, 1));
        return 1;
    }
    return 0;
}
