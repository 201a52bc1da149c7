// The Keyboard window's record, kept once for the whole process.
#include "midi/tools/keyboard/keyboard_state.h"

midi::KeyboardState& midi::keyboardState() {
    static KeyboardState record;
    return record;
}
void midi::resetKeyboardState() {
    keyboardState() = {};
}
