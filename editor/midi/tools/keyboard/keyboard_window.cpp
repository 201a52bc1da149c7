/*
 * Runs the modeless on-screen keyboard, which plays the selected Part through the SysEx port. The
 * key control sends key numbers to FPKEYBOARD, which turns them into notes from the current
 * octave, velocity and receive channel. Each press is recorded in keyboardState, and its release
 * is sent from that record, so changing the octave or the Part in between leaves no note hanging.
 * Closing the window ends whatever still sounds before the window handle is cleared.
 */
#include "midi/tools/keyboard/keyboard_window.h"

#include "frame/base/dialog_services.h"
#include "frame/base/frame_state.h"
#include "frame/base/patch_state.h"
#include "gs/param_numbers.h"
#include "gs/patch_store.h"
#include "midi/binding/short_message.h"
#include "midi/tools/keyboard/keyboard_state.h"
#include "midi/tools/keyboard/piano_keys.h"
#include "platform/controls.h"
#include "platform/dialogs.h"

#include <cstdio>
#include <string>

namespace midi {
namespace {

constexpr BYTE kNoteOn = 0x90;
constexpr BYTE kNoteOff = 0x80;
// Channels are held as 0 to 15; from 16 up the Part receives nothing.
constexpr BYTE kChannelOff = 16;
constexpr int kMaxVelocity = 127;

const char* const kNoteNames[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};

BYTE selectedChannel() {
    return gs::lookupParam(frame::patchState().patchStore, gs::kParamReceiveChannel,
                           frame::patchState().curPartBlock)
        .current[0];
}

// Octave -1 starts at note 0 and octave 3 at note 48, 12 * (3 + 1).
int lowestNote() {
    return 12 * (keyboardState().octave + 1);
}

// Note 48 gives C3 and note 61 gives C#4: the remainder picks the name, and the quotient less one
// the octave.
std::string noteName(int note) {
    return kNoteNames[note % 12] + std::to_string(note / 12 - 1);
}

void showPart(HWND dialog) {
    const BYTE channel = selectedChannel();
    // The channel is shown counting from 1, so a stored 9 reads as channel 10.
    const std::string text =
        "Part " + std::to_string(gs::blockToPart(frame::patchState().curPartBlock)) + ", channel " +
        (channel >= kChannelOff ? std::string("Off") : std::to_string(channel + 1));
    SetDlgItemText(dialog, kKeyboardPartLabelId, text.c_str());
}

void showOctave(HWND dialog) {
    const std::string text = noteName(lowestNote()) + " to " + noteName(lowestNote() + 23);
    SetDlgItemText(dialog, kKeyboardOctaveLabelId, text.c_str());
}

void showVelocity(HWND dialog) {
    SetDlgItemInt(dialog, kVelocityLabelId, static_cast<UINT>(keyboardState().velocity), FALSE);
}

// The key counts from the left of the window and must be below 24, the size of the sounding array.
// In octave 3, key 4 plays note 52.
void startNote(int key) {
    const BYTE channel = selectedChannel();
    if (channel >= kChannelOff) {
        return; // the Part receives on no channel
    }
    SoundingNote& note = keyboardState().sounding[static_cast<std::size_t>(key)];
    note = {true, channel, static_cast<BYTE>(lowestNote() + key)};
    sendToSysExPort(static_cast<BYTE>(kNoteOn | channel), note.note,
                    static_cast<BYTE>(keyboardState().velocity));
}

// Uses the channel and note stored at the press, not the current ones. A key whose press sent
// nothing has no record switched on, so its release sends nothing.
void endNote(int key) {
    SoundingNote& note = keyboardState().sounding[static_cast<std::size_t>(key)];
    if (note.on) {
        note.on = false;
        sendToSysExPort(static_cast<BYTE>(kNoteOff | note.channel), note.note, 0);
    }
}

void endAllNotes() {
    for (int key = 0; key < kPianoKeyCount; ++key) {
        endNote(key);
    }
}

// A step beyond octave -1 or 7 is ignored. At 7 the two rows cover notes 96 to 119, still within
// MIDI's limit of 127.
void shiftOctave(HWND dialog, bool up) {
    const int octave = keyboardState().octave + (up ? 1 : -1);
    if (octave >= kLowestOctave && octave <= kHighestOctave) {
        keyboardState().octave = octave;
        showOctave(dialog);
    }
}

// Returns the wanted value without limiting it; scrollVelocity does that. The thumb position
// counts only for the two thumb codes, and codes such as SB_ENDSCROLL keep the velocity.
int velocityAfterScroll(WORD code, int thumb) {
    switch (code) {
    case SB_LINELEFT:
        return keyboardState().velocity - 1;
    case SB_LINERIGHT:
        return keyboardState().velocity + 1;
    case SB_PAGELEFT:
        return keyboardState().velocity - 10;
    case SB_PAGERIGHT:
        return keyboardState().velocity + 10;
    case SB_THUMBPOSITION:
    case SB_THUMBTRACK:
        return thumb;
    case SB_LEFT:
        return 1;
    case SB_RIGHT:
        return kMaxVelocity;
    default:
        return keyboardState().velocity;
    }
}

void scrollVelocity(HWND dialog, WORD code, int thumb) {
    const int velocity = velocityAfterScroll(code, thumb);
    // Held to 1 to 127: a page left from 5 gives -5 and becomes 1. Zero is kept out because MIDI
    // takes a note-on with velocity 0 as a note-off.
    keyboardState().velocity =
        velocity < 1 ? 1 : (velocity > kMaxVelocity ? kMaxVelocity : velocity);
    SetScrollPos(GetDlgItem(dialog, kVelocityBarId), SB_CTL, keyboardState().velocity, TRUE);
    showVelocity(dialog);
}

void initKeyboard(HWND dialog) {
    HWND bar = GetDlgItem(dialog, kVelocityBarId);
    SetScrollRange(bar, SB_CTL, 1, kMaxVelocity, FALSE);
    // The velocity and octave outlive the window, so a reopened keyboard shows the last ones used.
    SetScrollPos(bar, SB_CTL, keyboardState().velocity, TRUE);
    showVelocity(dialog);
    showPart(dialog);
    showOctave(dialog);
    frame::placeWindow(dialog, frame::Placement::ScreenCentre);
    ShowWindow(dialog, SW_SHOW);
    SetFocus(GetDlgItem(dialog, kKeysId));
}

} // namespace

LRESULT keyboardCommand(HWND, UINT, WPARAM, WORD, WORD) {
    // Only one keyboard exists at a time; a second command brings the open one forward and returns
    // the focus to its keys.
    if (keyboardState().window != nullptr) {
        ShowWindow(keyboardState().window, SW_SHOW);
        SetFocus(GetDlgItem(keyboardState().window, kKeysId));
        return 1;
    }
    keyboardState().window = CreateDialog(frame::frameState().hInstApp, "Keyboard",
                                          frame::frameState().hwndMain, FPKEYBOARD);
    return 1;
}

void closeKeyboard() {
    if (keyboardState().window != nullptr) {
        // FPKEYBOARD clears the stored handle while it handles WM_DESTROY, so it is not cleared
        // here.
        DestroyWindow(keyboardState().window);
    }
}

void keyboardFollowPart() {
    if (keyboardState().window != nullptr) {
        showPart(keyboardState().window);
    }
}

extern "C" BOOL FPKEYBOARD(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_INITDIALOG:
        initKeyboard(dialog);
        // FALSE keeps Windows from moving the focus to the dialog's first control.
        return FALSE; // the keys have the focus
    case KEYS_KEYDOWN:
        startNote(static_cast<int>(wParam));
        return TRUE;
    case KEYS_KEYUP:
        endNote(static_cast<int>(wParam));
        return TRUE;
    case KEYS_OCTAVE:
        shiftOctave(dialog, wParam != 0);
        return TRUE;
    case WM_HSCROLL:
        scrollVelocity(dialog, static_cast<WORD>(wParam), static_cast<short>(LOWORD(lParam)));
        return TRUE;
    case WM_COMMAND:
        if (wParam == IDCANCEL) {
            DestroyWindow(dialog);
            return TRUE;
        }
        return FALSE;
    case WM_DESTROY:
        // Covers every way of closing, since both Cancel and closeKeyboard end in WM_DESTROY.
        endAllNotes();
        keyboardState().window = nullptr;
        return TRUE;
    default:
        return FALSE;
    }
}

} // namespace midi
