/*
 * Switches MIDI Thru on or off around a playing song. thruCommand notes whether a song plays and
 * gives the player toggleThru to run when stopped; toggleThru changes the library's setting and
 * then lets the player resume.
 */
#include "midi/midi_thru.h"

#include "frame/toolbar_buttons.h"
#include "midi/midi_ports.h"
#include "midi/midi_state.h"
#include "midi/midilib_entries.h"
#include "midi/port_state.h"

namespace midi {
namespace {

constexpr WORD kThruCommand = 1279;
constexpr WORD kThruOnSetting = 0;
constexpr WORD kThruOffSetting = 1;

} // namespace

// The stop position is kept: the song goes on from there.
const player::Continuation toggleThruContinuation{toggleThru, true};

void toggleThru() {
    if (!openMidiPorts()) {
        return;
    }
    const WORD setting = thruOn ? kThruOffSetting : kThruOnSetting;
    if (!midiLib.ordinal22(setting, thruOutPortIndex)) {
        reportMidiError();
        closeMidiPorts();
        return;
    }
    // Flipped only after the library took the setting, so a refusal leaves flag and button
    // unchanged.
    thruOn = !thruOn;
    frame::setToolButtonChecked(kThruCommand, thruOn);
    player::resumeAfterThru();
}

LRESULT thruCommand(HWND, UINT, WPARAM, WORD, WORD high) {
    if (high == 1 && !thruAvailable) {
        return 0;
    }
    // Noted before the player is asked to stop, since playing can change by the time toggleThru
    // runs.
    player::wasPlayingBeforeThru = playing;
    player::runWhenStopped(toggleThruContinuation);
    return 0;
}

} // namespace midi
