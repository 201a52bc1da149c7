#include "player/midi_menu.h"

#include "midi/midi_state.h"
#include "midi/port_state.h"
#include "player/playback.h"
#include "player/player_state.h"

namespace player {
namespace {

constexpr UINT kLoadMidiFile = 1276;
constexpr UINT kPlayPause = 1277;
constexpr UINT kRewind = 1278;
constexpr UINT kThru = 1279;
constexpr UINT kLocal = 1280;
constexpr UINT kMidiController = 1726;
constexpr UINT kMidiPorts = 1727;
// The library's error number for "a song is playing".
constexpr WORD kStatusSongPlaying = 3;

void enable(HMENU menu, UINT command, bool enabled) {
    EnableMenuItem(menu, command, MF_BYCOMMAND | (enabled ? MF_ENABLED : MF_GRAYED));
}

} // namespace

void updateMidiMenu(HMENU menu) {
    const WORD status = midiStatusCheck();
    CheckMenuItem(menu, kThru,
                  MF_BYCOMMAND |
                      (midi::midiState().thruOn && midi::midiState().thruAvailable ? MF_CHECKED
                                                                                   : MF_UNCHECKED));
    enable(menu, kThru, midi::midiState().thruAvailable && status == 0);
    enable(menu, kMidiPorts, status != kStatusSongPlaying);
    if (midi::midiState().midiEnabled != 0 && status == 0) {
        enable(menu, kLoadMidiFile, true);
        if (playerState().songLoaded) {
            ModifyMenu(menu, kPlayPause, MF_BYCOMMAND | MF_STRING, kPlayPause,
                       midi::midiState().playing ? "&Pause\tCtrl+P" : "&Play\tCtrl+P");
            enable(menu, kPlayPause, true);
            enable(menu, kRewind, true);
        } else {
            enable(menu, kPlayPause, false);
            enable(menu, kRewind, false);
        }
        return;
    }
    for (UINT command : {kLoadMidiFile, kPlayPause, kRewind, kLocal, kMidiController}) {
        enable(menu, command, false);
    }
}

} // namespace player
