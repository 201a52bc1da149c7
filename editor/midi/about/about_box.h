// The About box: the program's picture and lines, the MIDI library's version, and the
// fanfare, which must end before the box can be closed.
#pragma once

#include "platform/types.h"

namespace midi {

// The identifiers of the lines of the template "AboutBox".
constexpr int kAboutTitleId = 1;
constexpr int kAboutVersionId = 2;
constexpr int kAboutDescriptionId = 3;
constexpr int kAboutNoticeId = 4;
constexpr int kAboutLibraryLineId = 6;
constexpr int kAboutButtonId = 7;

// Modal, owned by the main window; the program ends when the box cannot be made.
void showAboutBox();

extern "C" BOOL FPABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);

// Plays the fanfare when MIDI can be used, else lets the box be closed at once. Runs once
// nothing plays.
void aboutFanfareStart();
// The fanfare is over (or never began): the button reads "Rock and Roll!" and is enabled.
void aboutFanfareDone();

// The fanfare through the player, with aboutFanfareDone when it stops; false when it could
// not be started (the error has been shown).
bool playFanfare();

} // namespace midi
