#include "midi_export.h"

#include "patch_file.h"

#include <algorithm>

namespace files {
namespace {

using Bytes = std::vector<std::uint8_t>;

void putNumber(Bytes& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

void putVariableLength(Bytes& out, std::uint32_t value) {
    int shift = 28;
    while (shift > 0 && (value >> shift) == 0) {
        shift -= 7;
    }
    for (; shift > 0; shift -= 7) {
        out.push_back(static_cast<std::uint8_t>(0x80 | ((value >> shift) & 0x7F)));
    }
    out.push_back(static_cast<std::uint8_t>(value & 0x7F));
}

void putTag(Bytes& out, const char (&tag)[5]) {
    for (int i = 0; i < 4; ++i) {
        out.push_back(static_cast<std::uint8_t>(tag[i]));
    }
}

Bytes trackEvents(gs::PatchStore& store, const gs::ModuleTiming& timing) {
    Bytes events = {0x00, 0xFF, 0x51, 0x03};
    putNumber(events, kExportTempo, 3);
    const Bytes midiex = midiexBytes(store);
    std::uint32_t delta = 0;
    for (auto start = midiex.begin(); start != midiex.end();) {
        const auto end = std::find(start, midiex.end(), std::uint8_t{0xF7}) + 1;
        putVariableLength(events, delta);
        events.push_back(0xF0);
        putVariableLength(events, static_cast<std::uint32_t>(end - start - 1));
        events.insert(events.end(), start + 1, end);
        delta = static_cast<std::uint32_t>(start == midiex.begin() ? timing.resetPauseMs
                                                                   : timing.pauseMs);
        start = end;
    }
    putVariableLength(events, delta);
    for (std::uint8_t byte : {0xFF, 0x2F, 0x00}) {
        events.push_back(byte);
    }
    return events;
}

} // namespace

Bytes midiFileBytes(gs::PatchStore& store, const gs::ModuleTiming& timing) {
    Bytes file;
    putTag(file, "MThd");
    putNumber(file, 6, 4);
    putNumber(file, 0, 2); // format 0
    putNumber(file, 1, 2); // one track
    putNumber(file, kExportDivision, 2);
    const Bytes events = trackEvents(store, timing);
    putTag(file, "MTrk");
    putNumber(file, static_cast<std::uint32_t>(events.size()), 4);
    file.insert(file.end(), events.begin(), events.end());
    return file;
}

} // namespace files
