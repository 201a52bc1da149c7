// The MIDI menu's items brought up to date each time the menu bar opens.
#pragma once

#include "platform/menus.h"

namespace player {

// Thru's check mark and grey state, MIDI Ports, and the transport items with the text of
// Play/Pause, as the library's status, MIDI and the loaded song allow.
void updateMidiMenu(HMENU menu);

} // namespace player
