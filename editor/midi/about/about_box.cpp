/*
 * Runs the modal About box around a fanfare that holds back its button. Opening the box asks the
 * player to stop what is playing, then aboutFanfareStart plays the fanfare, and aboutFanfareDone
 * either enables the button or closes the box. The window handle, the two fonts and the wish to
 * close early live in the frame state, because the player's continuations carry no dialog. Each
 * path that cannot play ends in aboutFanfareDone, so the button still becomes usable.
 */
#include "midi/about/about_box.h"

#include "frame/base/dialog_services.h"
#include "frame/base/fatal_error.h"
#include "frame/base/frame_state.h"
#include "frame/base/resource_picture.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/port_state.h"
#include "platform/controls.h"
#include "platform/dialogs.h"
#include "platform/gdi.h"
#include "platform/messages.h"
#include "platform/window.h"
#include "player/playback.h"
#include "player/player_state.h"

#include <cstdint>
#include <cstdio>
#include <span>
#include <utility>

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

constexpr int kSmallFontPoints = 8;
constexpr int kLargeFontPoints = 12;
constexpr int kPointsPerInch = 72;
constexpr int kSmallFontLines[] = {midi::kAboutVersionId, midi::kAboutNoticeId,
                                   midi::kAboutLibraryLineId};

// A negative height asks CreateFont for a character height without internal leading. At 96 dots
// per inch, 8 points give 8 * 96 / 72 = 10 after integer division and 12 points give 16. The
// controls use these fonts without owning them, so they are kept until close deletes them.
void createFonts(HWND dialog) {
    HDC dc = GetDC(dialog);
    const int dotsPerInch = GetDeviceCaps(dc, LOGPIXELSY);
    ReleaseDC(dialog, dc);
    frame::frameState().aboutSmallFont =
        CreateFont(-(kSmallFontPoints * dotsPerInch / kPointsPerInch), 0, 0, 0, FW_NORMAL, 0, 0, 0,
                   0, 0, 0, 0, 0, "Helv");
    frame::frameState().aboutLargeFont =
        CreateFont(-(kLargeFontPoints * dotsPerInch / kPointsPerInch), 0, 0, 0, FW_BLACK, 1, 0, 0,
                   0, 0, 0, 0, 0, "Helv");
    SendDlgItemMessage(dialog, midi::kAboutTitleId, WM_SETFONT,
                       reinterpret_cast<WPARAM>(frame::frameState().aboutLargeFont), TRUE);
    for (int line : kSmallFontLines) {
        SendDlgItemMessage(dialog, line, WM_SETFONT,
                           reinterpret_cast<WPARAM>(frame::frameState().aboutSmallFont), TRUE);
    }
}

void deleteFonts() {
    DeleteObject(frame::frameState().aboutSmallFont);
    DeleteObject(frame::frameState().aboutLargeFont);
    frame::frameState().aboutSmallFont = nullptr;
    frame::frameState().aboutLargeFont = nullptr;
}

void fillLibraryLine(HWND dialog) {
    char line[96];
    // The version word holds the major number in its high byte and the minor in its low one, both
    // printed in hexadecimal: 0x0203 reads "2.03".
    std::snprintf(line, sizeof line, kLibraryLine, HIBYTE(midiState().midiLibVersion),
                  LOBYTE(midiState().midiLibVersion));
    SetDlgItemText(dialog, midi::kAboutLibraryLineId, line);
}

BOOL initialise(HWND dialog) {
    // Stored first, since aboutFanfareDone finds the dialog only through this handle and does
    // nothing while it is null.
    frame::frameState().hwndAbout = dialog;
    fillLibraryLine(dialog);
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    createFonts(dialog);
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

// Undoes what initialise set up: picture, fonts and the disabled page. The handle is cleared
// before EndDialog, so a fanfare notification that comes later finds no box and returns.
void close(HWND dialog) {
    frame::frameState().aboutClosesAfterFanfare = false;
    frame::drawResourcePicture(dialog, kPictureName, frame::PicturePhase::Release, kPictureX,
                               kPictureY);
    deleteFonts();
    frame::enablePage();
    frame::frameState().hwndAbout = nullptr;
    EndDialog(dialog, 1);
}

bool buttonEnabled(HWND dialog) {
    return IsWindowEnabled(GetDlgItem(dialog, midi::kAboutButtonId)) != FALSE;
}

// Escape, Enter or a click: once the button can be pressed, as the button; while the fanfare
// plays, it is stopped (the library releases its notes) and the box closes when the stop
// notification arrives, as after the whole fanfare.
void endAtOnce(HWND dialog) {
    if (buttonEnabled(dialog)) {
        close(dialog);
        return;
    }
    if (frame::frameState().aboutClosesAfterFanfare) {
        return;
    }
    // Set before the stop is requested, so that aboutFanfareDone finds it whenever the
    // notification comes. A refused stop takes it back, and the next key or click can try again.
    frame::frameState().aboutClosesAfterFanfare = true;
    if (!player::stopThen(continueFanfareDone)) {
        frame::frameState().aboutClosesAfterFanfare = false;
    }
}

} // namespace

void showAboutBox() {
    // DialogBox returns only once the box has closed, with -1 when it could not be made; close
    // ends it with 1.
    if (DialogBox(frame::frameState().hInstApp, "AboutBox", frame::frameState().hwndMain,
                  FPABOUT) == -1) {
        frame::fatalError("cannot load About screen");
    }
    // A port failure noted as waiting is reported after the box is gone. The exchange clears the
    // mark in the same step, so it is reported once.
    if (std::exchange(midiState().portFailureWaiting, false)) {
        reportMidiError();
    }
    if (frame::frameState().hwndPage != nullptr) {
        SetFocus(frame::frameState().hwndPage);
    }
}

extern "C" BOOL FPABOUT(HWND dialog, UINT message, WPARAM wParam, LPARAM) {
    switch (message) {
    case WM_INITDIALOG:
        return initialise(dialog);
    case WM_PAINT:
        // Draws the picture loaded by initialise and still returns FALSE, which leaves the dialog
        // manager to do its own painting.
        frame::drawResourcePicture(dialog, kPictureName, frame::PicturePhase::Draw, kPictureX,
                                   kPictureY);
        return FALSE;
    case WM_COMMAND:
        if (wParam == midi::kAboutButtonId) {
            close(dialog);
            return TRUE;
        }
        // Enter and Escape arrive as these two identifiers and may come while the button is
        // disabled, so they go through endAtOnce rather than straight to close.
        if (wParam == IDOK || wParam == IDCANCEL) {
            endAtOnce(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_LBUTTONDOWN:
        // A click on the box itself only cuts the fanfare short; once the button is enabled it has
        // no effect.
        if (!buttonEnabled(dialog)) {
            endAtOnce(dialog);
        }
        return TRUE;
    default:
        return FALSE;
    }
}

void aboutFanfareStart() {
    // The tests run left to right: the player is asked for its status only with MIDI enabled, and
    // the fanfare is tried only when that status is 0. Once it has started, its own continuation
    // calls aboutFanfareDone, so this method must not.
    if (midiState().midiEnabled != 0 && player::midiStatusCheck() == 0 && playFanfare()) {
        return;
    }
    aboutFanfareDone();
}

void aboutFanfareDone() {
    const HWND dialog = frame::frameState().hwndAbout;
    if (dialog == nullptr) {
        return;
    }
    // The user has already asked to leave, so the box closes without the button ever being
    // enabled.
    if (frame::frameState().aboutClosesAfterFanfare) {
        close(dialog);
        return;
    }
    const HWND button = GetDlgItem(dialog, midi::kAboutButtonId);
    SetWindowText(button, "Rock and Roll!");
    EnableWindow(button, TRUE);
    // Only now the default button: meanwhile Enter reaches the box as IDOK.
    SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
}

bool playFanfare() {
    const std::uint32_t length =
        static_cast<std::uint32_t>(player::playerState().fanfareMemory.size());
    // The fanfare is passed as a single track: both spans have one element, the memory block and
    // its length in bytes.
    return player::playTracks(kFanfareDivision, 0,
                              std::span(&player::playerState().fanfareMemory, 1),
                              std::span(&length, 1), continueFanfareDone);
}

} // namespace midi
