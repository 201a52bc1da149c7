/*
 * Sets the MIDI menu's items from three sources: the port status, the MIDI and Thru flags, and
 * whether a song is loaded. Items that need only MIDI switched on are set first, and the transport
 * items follow according to status and song.
 */
#include "player/midi_menu.h"

#include "frame/base/command_ids.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/port_state.h"
#include "player/playback.h"
#include "player/player_state.h"

namespace player {
namespace {

// The library's error number for "a song is playing".
constexpr WORD kStatusSongPlaying = 3;

void enable(HMENU menu, UINT command, bool enabled) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

void updateMidiMenu(HMENU menu) {
    // Asked once and reused, because with nothing playing the check opens the ports and closes
    // them again. While the player's own song plays it gives 0.
    const WORD status = midiStatusCheck();
    CheckMenuItem(menu, cmd::kThru,
                  MF_BYCOMMAND |
                      (midi::midiState().thruOn && midi::midiState().thruAvailable ? MF_CHECKED
                                                                                   : MF_UNCHECKED));
    // The check mark above ignores the status, so Thru can be ticked and grey at the same time.
    enable(menu, cmd::kThru, midi::midiState().thruAvailable && status == 0);
    enable(menu, cmd::kMidiPorts, status != kStatusSongPlaying);
    // The keyboard plays over a song as well.
    enable(menu, cmd::kKeyboard, midi::midiState().midiEnabled != 0);
    enable(menu, cmd::kMonitor, midi::midiState().midiEnabled != 0);
    enable(menu, cmd::kReadFromModule, midi::midiState().midiEnabled != 0);
    // Muting holds Parts silent on the module; a song plays on meanwhile.
    enable(menu, cmd::kMixer, midi::midiState().midiEnabled != 0);
    // Status 0 includes a song now playing, so Pause and Rewind stay usable during playback.
    if (midi::midiState().midiEnabled != 0 && status == 0) {
        enable(menu, cmd::kLoadMidiFile, true);
        if (playerState().songLoaded) {
            // The command id is kept and only the text changes, so the item can still be found by
            // its id next time.
            ModifyMenu(menu, cmd::kPlayPause, MF_BYCOMMAND | MF_STRING, cmd::kPlayPause,
                       midi::midiState().playing ? "&Pause\tCtrl+P" : "&Play\tCtrl+P");
            enable(menu, cmd::kPlayPause, true);
            enable(menu, cmd::kRewind, true);
        } else {
            enable(menu, cmd::kPlayPause, false);
            enable(menu, cmd::kRewind, false);
        }
        return;
    }
    for (UINT command :
         {cmd::kLoadMidiFile, cmd::kPlayPause, cmd::kRewind, cmd::kLocal, cmd::kMidiController}) {
        enable(menu, command, false);
    }
}

} // namespace player
