/*
 * Starts and stops the library, with `afterStop` deciding what follows a stop. playTracks opens
 * the ports, notes the continuation, hands over the tracks and sets `playing`. When the library
 * reports a stop, onPlaybackStopped undoes this and then runs the continuation. A song repeats
 * because playSong names continueRestart, which calls playSong again; a pause or another action
 * replaces that continuation before the stop is requested.
 */
#include "player/playback.h"

#include "frame/base/command_ids.h"
#include "frame/base/frame_state.h"
#include "frame/base/toolbar_buttons.h"
#include "midi/binding/midi_ports.h"
#include "midi/binding/midi_state.h"
#include "midi/binding/midilib_calls.h"
#include "midi/binding/midilib_entries.h"
#include "player/player_state.h"

#include <algorithm>
#include <cstddef>

namespace player {
namespace {

// Options the library wants at 0 before every start, in this order.
constexpr MidiLibSetting kClearedOptions[] = {MidiLibSetting::ZeroOnly6, MidiLibSetting::ZeroOnly8,
                                              MidiLibSetting::ZeroOnly10, MidiLibSetting::ZeroOnly9,
                                              MidiLibSetting::ZeroOnly18};
constexpr WORD kMergedTracksMode = 3;
constexpr WORD kMergedTracksValue = 3392;

void restartSong() {
    playSong();
}

// Nothing is left to do here: keepsStopPosition in continuePause has already made
// onPlaybackStopped save the place.
void pauseSong() {}

void unloadDamagedSong() {
    playerState().songLoaded = false;
    playerState().songPath.clear();
    playerState().trackTable = TrackTable{};
    frame::setTransportButtonsEnabled(false);
    // Only the repeat is dropped, since the song is gone; another action waiting for the stop
    // still runs.
    if (playerState().afterStop == &continueRestart) {
        playerState().afterStop = nullptr;
    }
}

} // namespace

const Continuation continueRestart{restartSong, false};
const Continuation continuePause{pauseSong, true};

bool runWhenStopped(const Continuation& action) {
    if (midi::midiState().playing) {
        return stopThen(action);
    }
    action.run();
    return true;
}

// Unlike runWhenStopped, this does not run the action when nothing plays; it just returns true.
bool stopThen(const Continuation& action) {
    if (!midi::midiState().playing) {
        return true;
    }
    // Only the address is kept, so the Continuation must still exist when the stop is reported. It
    // replaces the one set at the start.
    playerState().afterStop = &action;
    if (!midi::midiLib.stop()) {
        midi::reportMidiError();
        return false;
    }
    return true;
}

bool playSong() {
    if (midi::midiState().playing) {
        return true;
    }
    // A refused header may have left a count the table cannot hold.
    const auto count = static_cast<std::size_t>(
        std::clamp<int>(playerState().songHeader.songTrackCount, 0, kTrackSlots));
    return playTracks(
        static_cast<WORD>(playerState().songHeader.songDivision), playerState().resumePosition,
        std::span(player::playerState().trackTable.trackMemory).first(count),
        std::span(player::playerState().trackTable.trackLength).first(count), continueRestart);
}

bool playTracks(WORD division, DWORD position, std::span<const std::vector<std::uint8_t>> blocks,
                std::span<const std::uint32_t> lengths, const Continuation& continuation) {
    if (!midi::openMidiPorts()) {
        return false;
    }
    playerState().afterStop = &continuation;
    midi::midiLib.beginSong(division);
    for (MidiLibSetting option : kClearedOptions) {
        midi::setSetting(option, 0);
    }
    // A division of 0 never gets here: the loader refuses such a song.
    const DWORD startPoint = division == 0 ? 0 : position / division;
    if (startPoint != 0) {
        midi::setSetting(MidiLibSetting::StartBeat, static_cast<short>(startPoint));
    }
    midi::midiLib.setPlayMode(kMergedTracksMode, kMergedTracksValue);
    // `lengths` is indexed along with `blocks` and must have at least as many elements.
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        midi::midiLib.handTrack(blocks[i].data(), lengths[i], static_cast<WORD>(i));
    }
    if (midi::reportMidiError()) {
        return false;
    }
    if (!midi::midiLib.play()) {
        midi::reportMidiError();
        return false;
    }
    midi::midiState().playing = true;
    frame::setToolButtonChecked(cmd::kPlayPause, true);
    return true;
}

void onPlaybackStopped(DWORD position) {
    // Reset first, so a repeat starts from the beginning; only a continuation with
    // keepsStopPosition puts the position back below.
    playerState().resumePosition = 0;
    midi::midiState().playing = false;
    frame::setToolButtonChecked(cmd::kPlayPause, false);
    // The library lets go of the tracks before unloadDamagedSong may free their blocks.
    midi::midiLib.releaseTracks();
    // Why the library ended the song (a damaged track) is told before the ports are used
    // again, which would clear it; such a song is not played again. A port's failure told
    // with it is no fault of the song.
    const bool damaged = midi::midiLib.lastError(nullptr, 0) != 0;
    midi::reportMidiError();
    if (damaged) {
        unloadDamagedSong();
    }
    // Read after unloadDamagedSong, which may have cleared it.
    const Continuation* action = playerState().afterStop;
    if (action != nullptr && action->keepsStopPosition) {
        playerState().resumePosition = position;
    }
    midi::releaseSustainAllPorts();
    midi::closeMidiPorts();
    if (action != nullptr) {
        // Runs last because it may call playSong, which does nothing while `playing` is set and
        // opens the ports afresh.
        action->run();
    }
}

bool resumeAfterThru() {
    midi::closeMidiPorts();
    if (playerState().wasPlayingBeforeThru) {
        return playSong();
    }
    return true;
}

WORD midiStatusCheck() {
    if (midi::midiState().playing) {
        return 0;
    }
    // Tests the output by really opening the ports, and closes them at once if that worked. During
    // playback this is never reached, so the song keeps its ports.
    midi::midiLib.openPorts(frame::frameState().hwndMain);
    const WORD status = midi::midiLib.lastError(nullptr, 0);
    if (status == 0) {
        midi::midiLib.closePorts();
    }
    return status;
}

} // namespace player
