/*
 * Switches the library's Thru setting and keeps thruOn and the toolbar button in step with it.
 * thruCommand notes whether a song is playing, then has toggleThru run once playback has stopped.
 */
#include "midi/setup/midi_thru.h"

#include "frame/base/command_ids.h"
#include "frame/base/toolbar_buttons.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "midi/binding/port_state.h"
#include "player/player_state.h"

namespace midi {
namespace {} // namespace

// The stop position is kept: the song goes on from there.
const player::Continuation toggleThruContinuation{toggleThru, true};

void toggleThru() {
    if (!openMidiPorts()) {
        return;
    }
    const MidiLibSetting setting =
        midiState().thruOn ? MidiLibSetting::ThruOff : MidiLibSetting::ThruOn;
    if (!setSetting(setting, midiState().thruOutPortIndex)) {
        reportMidiError();
        closeMidiPorts();
        return;
    }
    // Reversed only after the library has accepted the setting, so a refusal leaves the flag and
    // the button as they were.
    midiState().thruOn = !midiState().thruOn;
    frame::setToolButtonChecked(cmd::kThru, midiState().thruOn);
    player::resumeAfterThru();
}

LRESULT thruCommand(HWND, UINT, WPARAM, WORD, WORD high) {
    if (high == 1 && !midiState().thruAvailable) {
        return 0;
    }
    // Recorded before the stop is requested, while playing still tells the state the user left.
    player::playerState().wasPlayingBeforeThru = midiState().playing;
    player::runWhenStopped(toggleThruContinuation);
    return 0;
}

} // namespace midi
