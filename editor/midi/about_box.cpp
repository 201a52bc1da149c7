/*
 * Shows the modal About box and keeps its button waiting for the fanfare. initialise asks the
 * player to stop the current song and go on with aboutFanfareStart; when the fanfare ends, or
 * cannot be played, aboutFanfareDone enables the button. The button's command is the one way to
 * close the box, so each of these paths has to reach aboutFanfareDone. The shared hwndAbout tells
 * the continuations which box is open.
 */
#include "midi/about_box.h"

#include "frame/dialog_services.h"
#include "frame/frame_values.h"
#include "frame/resource_picture.h"
#include "frame/start_up.h"
#include "midi/midi_state.h"
#include "midi/port_state.h"
#include "platform/dialogs.h"
#include "platform/window.h"
#include "player/playback.h"
#include "resources/about_template.h"

#include <cstdint>
#include <cstdio>
#include <span>

namespace midi {
namespace {

constexpr const char* kPictureName = "ZanBMP";
constexpr int kPictureX = 166;
constexpr int kPictureY = 6;
// The fanfare's own division, whatever its header says.
constexpr WORD kFanfareDivision = 96;

const player::Continuation continueFanfareStart{aboutFanfareStart, false};
const player::Continuation continueFanfareDone{aboutFanfareDone, false};

constexpr const char* kLibraryLine = "MIDILIB.DLL Version %x.%02x -- MIDI library by the "
                                     "Zandor! developers";

void fillLibraryLine(HWND dialog) {
    char line[96];
    // High byte and low byte are printed in hexadecimal, the low one with two digits: 0x0110 reads
    // "1.10".
    std::snprintf(line, sizeof line, kLibraryLine, HIBYTE(midiLibVersion), LOBYTE(midiLibVersion));
    SetDlgItemText(dialog, resources::kAboutLibraryLineId, line);
}

BOOL initialise(HWND dialog) {
    // Has to be set before the player is asked to stop, because aboutFanfareDone returns without
    // enabling anything while it is null.
    hwndAbout = dialog;
    fillLibraryLine(dialog);
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    frame::disablePage();
    ShowWindow(dialog, SW_SHOW);
    frame::drawResourcePicture(dialog, kPictureName, frame::PicturePhase::LoadAndDraw, kPictureX,
                               kPictureY);
    // A refused stop leaves the song playing and no fanfare to wait for.
    if (!player::runWhenStopped(continueFanfareStart)) {
        aboutFanfareDone();
    }
    return TRUE;
}

// Releases the picture and enables the page that initialise disabled. Clearing hwndAbout makes a
// later aboutFanfareDone do nothing.
void close(HWND dialog) {
    frame::drawResourcePicture(dialog, kPictureName, frame::PicturePhase::Release, kPictureX,
                               kPictureY);
    frame::enablePage();
    hwndAbout = nullptr;
    EndDialog(dialog, 1);
}

} // namespace

void showAboutBox() {
    if (DialogBox(frame::hInstApp, "AboutBox", frame::hwndMain, FPABOUT) == -1) {
        frame::fatalError("cannot load About screen");
    }
    // Reached after the box has closed; the focus goes back to the page when one is open.
    if (frame::hwndPage != nullptr) {
        SetFocus(frame::hwndPage);
    }
}

extern "C" BOOL FPABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return initialise(dialog);
    case WM_PAINT:
        // Only draws, as the picture was loaded in initialise; FALSE leaves the rest of the
        // painting to the dialog manager.
        frame::drawResourcePicture(dialog, kPictureName, frame::PicturePhase::Draw, kPictureX,
                                   kPictureY);
        return FALSE;
    case WM_COMMAND:
        if (wParam == resources::kAboutButtonId) {
            close(dialog);
            return TRUE;
        }
        return FALSE;
    default:
        return FALSE;
    }
}

void aboutFanfareStart() {
    // A failure at any of the three steps falls through to aboutFanfareDone. A fanfare that did
    // start calls it through its continuation instead.
    if (midiEnabled != 0 && player::midiStatusCheck() == 0 && playFanfare()) {
        return;
    }
    aboutFanfareDone();
}

void aboutFanfareDone() {
    if (hwndAbout == nullptr) {
        return;
    }
    SetDlgItemText(hwndAbout, resources::kAboutButtonId, "Rock and Roll!");
    EnableWindow(GetDlgItem(hwndAbout, resources::kAboutButtonId), TRUE);
}

bool playFanfare() {
    const std::uint32_t length = static_cast<std::uint32_t>(frame::fanfareMemory.size());
    // One track, given as two one-element spans, with the fixed division in place of any the data
    // may state.
    return player::playTracks(kFanfareDivision, 0, std::span(&frame::fanfareMemory, 1),
                              std::span(&length, 1), continueFanfareDone);
}

} // namespace midi
