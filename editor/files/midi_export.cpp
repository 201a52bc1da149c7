#include "midi_export.h"

#include "patch_file.h"
#include "smf_numbers.h"

#include <algorithm>

namespace files {
namespace {

using Bytes = std::vector<std::uint8_t>;

Bytes trackEvents(gs::PatchStore& store, SetUpPauses pauses) {
    Bytes events = {0x00, 0xFF, 0x51, 0x03};
    putNumber(events, kExportTempo, 3);
    std::uint32_t delta = 0;
    bool first = true;
    for (const Bytes& message : setUpMessages(store)) {
        putVariableLength(events, delta);
        events.push_back(0xF0);
        putVariableLength(events, static_cast<std::uint32_t>(message.size() - 1));
        events.insert(events.end(), message.begin() + 1, message.end());
        delta = first ? pauses.afterResetMs : pauses.afterDataSetMs;
        first = false;
    }
    putVariableLength(events, delta);
    for (std::uint8_t byte : {0xFF, 0x2F, 0x00}) {
        events.push_back(byte);
    }
    return events;
}

} // namespace

std::vector<Bytes> setUpMessages(gs::PatchStore& store) {
    const Bytes midiex = midiexBytes(store);
    std::vector<Bytes> messages;
    for (auto start = midiex.begin(); start != midiex.end();) {
        const auto end = std::find(start, midiex.end(), std::uint8_t{0xF7}) + 1;
        messages.emplace_back(start, end);
        start = end;
    }
    return messages;
}

Bytes midiFileBytes(gs::PatchStore& store, SetUpPauses pauses) {
    Bytes file;
    putTag(file, "MThd");
    putNumber(file, 6, 4);
    putNumber(file, 0, 2); // format 0
    putNumber(file, 1, 2); // one track
    putNumber(file, kExportDivision, 2);
    const Bytes events = trackEvents(store, pauses);
    putTag(file, "MTrk");
    putNumber(file, static_cast<std::uint32_t>(events.size()), 4);
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

} // namespace files
