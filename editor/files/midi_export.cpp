/*
 * Turns the patch into a list of set-up messages and lays them out as timed events in a one-track
 * MIDI file.
 */
#include "midi_export.h"

#include "midifile/file_writer.h"
#include "patch_file.h"

#include <algorithm>

namespace files {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes trackEvents(gs::PatchStore& store, SetUpPauses pauses) {
    Bytes events;
    midifile::putTempo(events, 0, kExportTempo);
    std::uint32_t delta = 0;
    bool first = true;
    for (const Bytes& message : setUpMessages(store)) {
        midifile::putSysEx(events, delta, message);
        // A delta is the wait before the next event, so each pause is carried over to the message
        // after it. With pauses of 50 and 10 the messages get 0, 50, 10, 10, and the end of the
        // track takes the last pause.
        delta = first ? pauses.afterResetMs : pauses.afterDataSetMs;
        first = false;
    }
    midifile::putEndOfTrack(events, delta);
    return events;
}

} // namespace

std::vector<Bytes> setUpMessages(gs::PatchStore& store) {
    const Bytes midiex = midiexBytes(store);
    std::vector<Bytes> messages;
    for (auto start = midiex.begin(); start != midiex.end();) {
        // The added 1 keeps the F7 in its message; the stream must therefore end with F7.
        const auto end = std::find(start, midiex.end(), std::uint8_t{0xF7}) + 1;
        messages.emplace_back(start, end);
        start = end;
    }
    return messages;
}

Bytes midiFileBytes(gs::PatchStore& store, SetUpPauses pauses) {
    Bytes file;
    midifile::putFileHeader(file, {0, 1, kExportDivision}); // format 0, one track
    midifile::putTrackChunk(file, trackEvents(store, pauses));
    return file;
}

} // namespace files
