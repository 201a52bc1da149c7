/*
 * Handles the commands that choose, play, pause and restart a song, with playerState() as the
 * record they share. The track table may be refilled only while nothing plays, so the load command
 * just notes the chosen path and hands the rest to a continuation. That continuation loads the
 * song, reports errors and sets the transport buttons.
 */
#include "player/transport_commands.h"

#include "frame/base/dialog_services.h"
#include "frame/base/file_dialogs.h"
#include "frame/base/frame_state.h"
#include "frame/base/toolbar_buttons.h"
#include "midi/binding/midi_state.h"
#include "player/player_state.h"
#include "player/song_loader.h"

namespace player {
namespace {

constexpr WORD kFromAccelerator = 1;
constexpr UINT kMessageReloaded = 1002;
constexpr UINT kMessageCannotReload = 1004;

// Labels and patterns alternate, each ended by a zero byte. The last written zero and the
// literal's own terminator together form the empty string that closes the list.
constexpr char kMidFilter[] = "MIDI Format Files\0*.MID;*.MFF\0All Files (*.*)\0*.*\0";

void loadChosenSong() {
    const int result = loadMidiFile(playerState().newSongPath);
    if (result != 0) {
        frame::showMessage(frame::MessageKind::Error, static_cast<UINT>(result));
        if (playerState().reloadPrevious) {
            const int again = loadMidiFile(playerState().songPath);
            if (again != 0) {
                frame::showMessage(frame::MessageKind::Error, static_cast<UINT>(again));
                frame::showMessage(frame::MessageKind::Error, kMessageCannotReload);
            } else {
                frame::showMessage(frame::MessageKind::Information, kMessageReloaded);
            }
        }
    } else {
        // Replaced only on success, so after a failure songPath still names the song to bring
        // back.
        playerState().songPath = playerState().newSongPath;
    }
    frame::setTransportButtonsEnabled(playerState().songLoaded);
}

} // namespace

const Continuation continueLoad{loadChosenSong, false};

LRESULT loadMidiFileCommand(HWND, UINT, WPARAM, WORD, WORD high) {
    if (high == kFromAccelerator && midi::midiState().midiEnabled == 0) {
        return 1;
    }
    playerState().reloadPrevious = false;
    if (!frame::fileOpenDialog(kMidFilter, frame::frameState().midFileNames, "MID",
                               frame::frameState().fileDirectories.szDirMID,
                               frame::frameState().hwndMain)) {
        return 1;
    }
    playerState().newSongPath = frame::frameState().midFileNames.path;
    // Copied before the load begins, because a load clears songLoaded first; afterwards nothing
    // would tell whether there was an earlier song to reload.
    playerState().reloadPrevious = playerState().songLoaded;
    runWhenStopped(continueLoad);
    return 1;
}

LRESULT playPauseCommand(HWND, UINT, WPARAM, WORD, WORD high) {
    if (high == kFromAccelerator && !playerState().songLoaded) {
        return 1;
    }
    if (midi::midiState().playing) {
        stopThen(continuePause);
    } else {
        playSong();
    }
    return 1;
}

LRESULT rewindCommand(HWND, UINT, WPARAM, WORD, WORD high) {
    if (high == kFromAccelerator && !playerState().songLoaded) {
        return 1;
    }
    if (midi::midiState().playing) {
        stopThen(continueRestart);
    } else {
        // This reset is all that sets an idle rewind apart from an idle play command.
        playerState().resumePosition = 0;
        playSong();
    }
    return 1;
}

} // namespace player
