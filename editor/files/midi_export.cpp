#include "midi_export.h"

#include "midifile/file_writer.h"
#include "patch_file.h"

#include <algorithm>

namespace files {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes trackEvents(gs::PatchStore& store) {
    Bytes events;
    midifile::putTempo(events, 0, kExportTempo);
    const Bytes midiex = midiexBytes(store);
    std::uint32_t delta = 0;
    for (auto start = midiex.begin(); start != midiex.end();) {
        const auto end = std::find(start, midiex.end(), std::uint8_t{0xF7}) + 1;
        midifile::putSysEx(events, delta, std::span(start, end));
        delta = start == midiex.begin() ? kTicksAfterReset : kTicksAfterDataSet;
        start = end;
    }
    midifile::putEndOfTrack(events, delta);
    return events;
}

} // namespace

Bytes midiFileBytes(gs::PatchStore& store) {
    Bytes file;
    midifile::putFileHeader(file, {0, 1, kExportDivision}); // format 0, one track
    midifile::putTrackChunk(file, trackEvents(store));
    return file;
}

} // namespace files
