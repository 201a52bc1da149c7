// The toolbar's button states, as the player and the MIDI set-up change them.
#pragma once

#include "platform/types.h"

namespace frame {

void setToolButtonEnabled(WORD command, bool enabled);
void setToolButtonChecked(WORD command, bool checked);
// Play/Pause and Rewind.
void setTransportButtonsEnabled(bool enabled);
// Play/Pause, Rewind and Thru, when MIDI is switched off.
void disableMidiButtons();

} // namespace frame
