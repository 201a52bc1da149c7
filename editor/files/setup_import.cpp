/*
 * Splits a file into System Exclusive messages and applies them to a copy of the patch, which
 * replaces the patch only on success. The first four bytes choose the path: a file that opens with
 * MThd is read track by track, anything else must be bare messages laid end to end. Both paths
 * return a Split, whose list is empty when its message is nonzero. The order of the list matters,
 * since a later reset or data set can overwrite what an earlier one set.
 */
#include "setup_import.h"

#include "gs/data_set_receiver.h"
#include "midifile/chunks.h"
#include "midifile/sysex_messages.h"
#include "midifile/track_events.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace files {
namespace {

using Bytes = std::vector<std::uint8_t>;

constexpr std::uint8_t kSysExStart = 0xF0;
constexpr std::uint8_t kSysExEnd = 0xF7;
constexpr std::uint16_t kSequentialFormat = 2;

struct Split {
    int message = 0;
    std::vector<Bytes> messages;
};

Split refused(int message) {
    return {message, {}};
}

bool isSmf(std::span<const std::uint8_t> file) {
    return file.size() >= 4 && std::equal(file.begin(), file.begin() + 4, "MThd");
}

// The messages of a MIDIEX file: nothing but complete System Exclusive messages.
Split splitMidiex(std::span<const std::uint8_t> file) {
    Split split;
    std::size_t at = 0;
    while (at < file.size()) {
        if (file[at] != kSysExStart) {
            return refused(kMessageNotSetUpFile);
        }
        // Data bytes lie below 0x80, so the first higher byte has to be the closing F7: in F0 41
        // 10 F7 it is found at index 3 and the next message starts at 4. Another status byte in
        // that place means the message was cut short.
        const auto end = std::find_if(file.begin() + static_cast<std::ptrdiff_t>(at) + 1,
                                      file.end(), [](std::uint8_t b) { return b >= 0x80; });
        if (end == file.end()) {
            return refused(kMessageSysExWithoutEnd);
        }
        if (*end != kSysExEnd) {
            return refused(kMessageSysExCutShort);
        }
        const std::size_t next = static_cast<std::size_t>(end - file.begin()) + 1;
        split.messages.emplace_back(file.begin() + static_cast<std::ptrdiff_t>(at),
                                    file.begin() + static_cast<std::ptrdiff_t>(next));
        at = next;
    }
    // An empty file never enters the loop, so it is refused here.
    if (split.messages.empty()) {
        return refused(kMessageNotSetUpFile);
    }
    return split;
}

struct TimedMessage {
    std::uint64_t tick;
    Bytes bytes;
};

// Appends behind the messages of earlier tracks, and does so before the fault is looked at; the
// caller drops the whole list when the result is not 0.
int collectTrack(std::span<const std::uint8_t> block, std::vector<TimedMessage>& out) {
    const midifile::ParsedTrack parsed = midifile::parseTrack(block);
    if (parsed.fault != midifile::TrackFault::None) {
        return kMessageDamagedMidiFile;
    }
    midifile::TrackSysEx sysEx = midifile::sysExMessages(block, parsed);
    for (midifile::SysExMessage& message : sysEx.messages) {
        out.push_back({message.tick, std::move(message.bytes)});
    }
    switch (sysEx.fault) {
    case midifile::SysExFault::None:
        return 0;
    case midifile::SysExFault::CutShort:
        return kMessageSysExCutShort;
    case midifile::SysExFault::WithoutEnd:
        return kMessageSysExWithoutEnd;
    }
    return kMessageDamagedMidiFile;
}

// The System Exclusive messages of a Standard MIDI File in the order a player sends them:
// by time across the tracks of formats 0 and 1, track after track in format 2.
Split splitMidiFile(std::span<const std::uint8_t> file) {
    std::istringstream in(std::string(file.begin(), file.end()));
    const auto header = midifile::readFileHeader(in);
    if (!header) {
        return refused(kMessageDamagedMidiFile);
    }
    std::vector<TimedMessage> timed;
    for (int track = 0; track < header->trackCount; ++track) {
        const midifile::TrackChunk chunk = midifile::nextTrackChunk(in);
        const auto block = chunk.fault == midifile::ChunkFault::None
                               ? midifile::readChunkData(in, chunk.length)
                               : std::nullopt;
        if (!block) {
            return refused(kMessageDamagedMidiFile);
        }
        if (const int message = collectTrack(*block, timed); message != 0) {
            return refused(message);
        }
    }
    // The tracks were appended in file order and the stable sort keeps it for equal ticks, so a
    // reset in track 0 still precedes a data set at the same tick in track 1. Format 2 tracks are
    // separate sequences whose ticks cannot be compared.
    if (header->format != kSequentialFormat) {
        std::stable_sort(
            timed.begin(), timed.end(),
            [](const TimedMessage& a, const TimedMessage& b) { return a.tick < b.tick; });
    }
    Split split;
    for (TimedMessage& message : timed) {
        split.messages.push_back(std::move(message.bytes));
    }
    // A sound file without System Exclusive gives an empty list and no message; importSetUp then
    // reports that nothing was imported.
    return split;
}

} // namespace

ImportResult importSetUp(gs::PatchStore& store, std::span<const std::uint8_t> file) {
    if (file.size() > kMaxSetUpFileSize) {
        return {kMessageSetUpTooLarge, 0, 0};
    }
    const Split split = isSmf(file) ? splitMidiFile(file) : splitMidiex(file);
    if (split.message != 0) {
        return {split.message, 0, 0};
    }
    gs::PatchStore imported = store;
    ImportResult result;
    for (const Bytes& message : split.messages) {
        if (gs::receiveDataSet(imported, message) == gs::DataSetOutcome::Applied) {
            ++result.applied;
        } else {
            ++result.skipped;
        }
    }
    // The skipped count stays in the result, because this message shows it.
    if (result.applied == 0) {
        result.message = kMessageNothingImported;
        return result;
    }
    store = imported;
    return result;
}

} // namespace files
