#include "player/playback.h"

#include "frame/frame_values.h"
#include "frame/toolbar_buttons.h"
#include "midi/midi_ports.h"
#include "midi/midi_state.h"
#include "midi/midilib_entries.h"
#include "player/song_state.h"

#include <algorithm>
#include <cstddef>

namespace player {
namespace {

constexpr WORD kPlayPauseCommand = 1277;
// Options the library wants at 0 before every start, in this order.
constexpr WORD kClearedOptions[] = {6, 8, 10, 9, 18};
constexpr WORD kStartBeatOption = 7;
constexpr WORD kMergedTracksMode = 3;
constexpr WORD kMergedTracksValue = 3392;

void restartSong() {
    playSong();
}

void pauseSong() {}

} // namespace

const Continuation continueRestart{restartSong, false};
const Continuation continuePause{pauseSong, true};

bool runWhenStopped(const Continuation& action) {
    if (midi::playing) {
        return stopThen(action);
    }
    action.run();
    return true;
}

bool stopThen(const Continuation& action) {
    if (!midi::playing) {
        return true;
    }
    afterStop = &action;
    if (!midi::midiLib.ordinal27()) {
        midi::reportMidiError();
        return false;
    }
    return true;
}

bool playSong() {
    if (midi::playing) {
        return true;
    }
    // A refused header may have left a count the table cannot hold.
    const auto count =
        static_cast<std::size_t>(std::clamp<int>(songHeader.songTrackCount, 0, kTrackSlots));
    return playTracks(static_cast<WORD>(songHeader.songDivision), resumePosition,
                      std::span(frame::trackTable.trackMemory).first(count),
                      std::span(frame::trackTable.trackLength).first(count), continueRestart);
}

bool playTracks(WORD division, DWORD position, std::span<const std::vector<std::uint8_t>> blocks,
                std::span<const std::uint32_t> lengths, const Continuation& continuation) {
    if (!midi::openMidiPorts()) {
        return false;
    }
    afterStop = &continuation;
    midi::midiLib.ordinal21(division);
    for (WORD option : kClearedOptions) {
        midi::midiLib.ordinal22(option, 0);
    }
    // A division of 0 never gets here: the loader refuses such a song.
    const DWORD startPoint = division == 0 ? 0 : position / division;
    if (startPoint != 0) {
        midi::midiLib.ordinal22(kStartBeatOption, static_cast<short>(startPoint));
    }
    midi::midiLib.ordinal43(kMergedTracksMode, kMergedTracksValue);
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        midi::midiLib.ordinal41(blocks[i].data(), lengths[i], static_cast<WORD>(i));
    }
    if (midi::reportMidiError()) {
        return false;
    }
    if (!midi::midiLib.ordinal45()) {
        midi::reportMidiError();
        return false;
    }
    midi::playing = true;
    frame::setToolButtonChecked(kPlayPauseCommand, true);
    return true;
}

void onPlaybackStopped(DWORD position) {
    resumePosition = 0;
    midi::playing = false;
    frame::setToolButtonChecked(kPlayPauseCommand, false);
    midi::midiLib.ordinal16();
    const Continuation* action = afterStop;
    if (action != nullptr && action->keepsStopPosition) {
        resumePosition = position;
    }
    midi::releaseSustainAllPorts();
    midi::closeMidiPorts();
    if (action != nullptr) {
        action->run();
    }
}

bool resumeAfterThru() {
    midi::closeMidiPorts();
    if (wasPlayingBeforeThru) {
        return playSong();
    }
    return true;
}

WORD midiStatusCheck() {
    if (midi::playing) {
        return 0;
    }
    midi::midiLib.ordinal40(frame::hwndMain);
    const WORD status = midi::midiLib.ordinal13(nullptr, 0);
    if (status == 0) {
        midi::midiLib.ordinal10();
    }
    return status;
}

} // namespace player
