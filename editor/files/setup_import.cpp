/*
 * Turns a set-up file into a list of complete System Exclusive messages and applies them to a
 * patch. importSetUp picks the splitter by the first four bytes: splitMidiFile gathers timed
 * messages track by track through collectTrack and appendPacket, and splitMidiex cuts up a plain
 * run of messages. The first fault refuses the file, its number travelling up through Split to
 * ImportResult. No message is applied until splitting has succeeded.
 */
#include "setup_import.h"

#include "core/track_parser.h"
#include "gs/data_set_receiver.h"
#include "player/midi_file_reader.h"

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
// The format, the track count and the time division, two bytes each; a header may be longer but
// not shorter.
constexpr std::uint32_t kMinHeaderLength = 6;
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
        // The first byte with its high bit set must be the F7 that ends the message, so even a
        // real-time byte inside it refuses the file. F0 41 10 F7 F0 7E F7 is cut at 0 and 4 into
        // messages of four and three bytes.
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
    // Only an empty file gets here without a message.
    if (split.messages.empty()) {
        return refused(kMessageNotSetUpFile);
    }
    return split;
}

struct TimedMessage {
    std::uint64_t tick;
    int track;
    Bytes bytes;
};

// A message that a packet began and F7 packets continue; complete once it ends in F7.
struct Pending {
    std::optional<TimedMessage> message;
};

// Appends a packet; 0, or the message refusing the file when a packet breaks the message.
int appendPacket(Pending& pending, std::span<const std::uint8_t> packet,
                 std::vector<TimedMessage>& out) {
    // The caller must have a message open. A SysEx packet 41 10 and an F7 packet 42 F7 build F0 41
    // 10 42 F7, which keeps the tick of the first; a packet without F7 leaves the message open for
    // the next.
    for (std::size_t i = 0; i < packet.size(); ++i) {
        const std::uint8_t byte = packet[i];
        pending.message->bytes.push_back(byte);
        if (byte == kSysExEnd) {
            if (i + 1 != packet.size()) {
                return kMessageSysExCutShort;
            }
            out.push_back(std::move(*pending.message));
            pending.message.reset();
            return 0;
        }
        if (byte >= 0x80) {
            return kMessageSysExCutShort;
        }
    }
    return 0;
}

int collectTrack(std::span<const std::uint8_t> block, int track, std::vector<TimedMessage>& out) {
    const midilib::ParsedTrack parsed = midilib::parseTrack(block);
    if (parsed.fault != midilib::TrackFault::None) {
        return kMessageDamagedMidiFile;
    }
    Pending pending;
    // Notes and meta events between two packets are passed over and leave the open message
    // waiting; a second SysEx event before the F7 refuses the file.
    for (const midilib::TrackEvent& event : parsed.events) {
        const auto payload = block.subspan(event.offset, event.length);
        if (event.kind == midilib::TrackEventKind::SysEx) {
            if (pending.message) {
                return kMessageSysExCutShort;
            }
            // The payload starts after the F0 status byte, so that byte is put back here.
            pending.message = TimedMessage{event.tick, track, Bytes{kSysExStart}};
        } else if (event.kind != midilib::TrackEventKind::SysExEscape || !pending.message) {
            continue; // an escape that continues nothing carries raw bytes, not a message
        }
        if (const int message = appendPacket(pending, payload, out); message != 0) {
            return message;
        }
    }
    return pending.message ? kMessageSysExWithoutEnd : 0;
}

// The System Exclusive messages of a Standard MIDI File in the order a player sends them:
// by time across the tracks of formats 0 and 1, track after track in format 2.
Split splitMidiFile(std::span<const std::uint8_t> file) {
    std::istringstream in(std::string(file.begin(), file.end()));
    const bool tagged = player::readChunkTag(in, "MThd");
    const auto headerLength = player::readLong(in);
    if (!tagged || !headerLength || *headerLength < kMinHeaderLength) {
        return refused(kMessageDamagedMidiFile);
    }
    const auto format = player::readWord(in);
    const auto trackCount = player::readWord(in);
    // The time division must be present but is not kept, since sorting needs only ticks. A header
    // of 8 bytes has its 2 extra ones skipped.
    if (!format || !trackCount || !player::readWord(in) ||
        !in.ignore(*headerLength - kMinHeaderLength)) {
        return refused(kMessageDamagedMidiFile);
    }
    std::vector<TimedMessage> timed;
    int tracksRead = 0;
    while (in.peek() != std::char_traits<char>::eof()) {
        const bool isTrack = player::readChunkTag(in, "MTrk");
        const auto length = player::readLong(in);
        // tellg gives -1 once a read has failed, so it is tested before the cast, which would make
        // it a huge offset. A length beyond the bytes left is refused before subspan relies on it.
        if (!length || in.tellg() < 0 ||
            *length > file.size() - static_cast<std::size_t>(in.tellg())) {
            return refused(kMessageDamagedMidiFile);
        }
        const auto start = static_cast<std::size_t>(in.tellg());
        in.seekg(static_cast<std::streamoff>(*length), std::ios::cur);
        if (!isTrack) {
            continue; // chunks of other kinds are skipped, as players do
        }
        if (const int message = collectTrack(file.subspan(start, *length), tracksRead, timed);
            message != 0) {
            return refused(message);
        }
        ++tracksRead;
    }
    // Tracks beyond the header's count are accepted; fewer refuse the file.
    if (tracksRead < *trackCount) {
        return refused(kMessageDamagedMidiFile);
    }
    if (*format != kSequentialFormat) {
        // Stability keeps messages of equal tick in track order: with track 0 at ticks 0 and 480
        // and track 1 at 0 and 240, the messages come from tracks 0, 1, 1, 0.
        std::stable_sort(
            timed.begin(), timed.end(),
            [](const TimedMessage& a, const TimedMessage& b) { return a.tick < b.tick; });
    }
    Split split;
    for (TimedMessage& message : timed) {
        split.messages.push_back(std::move(message.bytes));
    }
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
    // All messages go to one copy, so later ones build on earlier ones, and a skipped one does not
    // stop the rest.
    gs::PatchStore imported = store;
    ImportResult result;
    for (const Bytes& message : split.messages) {
        if (gs::receiveDataSet(imported, message) == gs::DataSetOutcome::Applied) {
            ++result.applied;
        } else {
            ++result.skipped;
        }
    }
    if (result.applied == 0) {
        result.message = kMessageNothingImported;
        return result;
    }
    store = imported;
    return result;
}

} // namespace files
