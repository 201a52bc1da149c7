/*
 * Merges the patch's set-up messages into the first track of a song and writes the song out again.
 * The song is parsed into chunks of raw events, its own set-up is optionally marked as left out,
 * and SongClock turns the pauses between messages into ticks. If the song would send something
 * before the last pause is over, one lead-in is computed and applied to the tracks alike, so they
 * stay together. Marking must come before the first sent event is looked for, because events left
 * out no longer hold the song back.
 */
#include "song_setup.h"

#include "gs/data_set_receiver.h"
#include "midifile/chunks.h"
#include "midifile/file_writer.h"
#include "midifile/raw_events.h"
#include "setup_import.h"

#include <algorithm>
#include <optional>
#include <sstream>
#include <string>
#include <tuple>

namespace files {
namespace {

using Bytes = std::vector<std::uint8_t>;

using midifile::kMetaEndOfTrack;
using midifile::kMetaTempo;
using midifile::RawEvent;
using midifile::RawEventKind;

constexpr std::uint16_t kSequentialFormat = 2;
constexpr std::uint32_t kDefaultTempo = 500000;
constexpr std::uint64_t kMicrosPerMs = 1000;
// The most that four groups of seven bits hold, the longest delta time a Standard MIDI File
// allows.
constexpr std::uint64_t kLongestDelta = 0x0FFFFFFF;
constexpr std::uint8_t kMetaText = 0x01;

// Reads the three bytes of a tempo: 07 A1 20 gives 500000 microseconds a beat.
std::uint32_t bigEndian(std::span<const std::uint8_t> bytes) {
    std::uint32_t value = 0;
    for (std::uint8_t byte : bytes) {
        value = (value << 8) | byte;
    }
    return value;
}

// `leftOut` runs parallel to `events`, one flag for each. Events are marked and not erased, so the
// indexes used in a Place stay valid.
struct Chunk {
    Bytes block; // the track's events
    std::vector<RawEvent> events;
    std::vector<bool> leftOut;
};

struct Song {
    midifile::FileHeader header;
    std::vector<Chunk> chunks;
};

std::span<const std::uint8_t> data(const Chunk& chunk) {
    return chunk.block;
}

// 0, or the message refusing the song. The file's tracks are read as every reader of the
// system reads them; chunks of other kinds are not kept.
int readSong(std::span<const std::uint8_t> file, Song& song) {
    std::istringstream in(std::string(file.begin(), file.end()));
    const auto header = midifile::readFileHeader(in);
    if (!header) {
        return kMessageDamagedMidiFile;
    }
    song.header = *header;
    // The tracks of format 2 do not share one time line, so there is no single start to put a
    // set-up in front of.
    if (header->format == kSequentialFormat) {
        return kMessageSequentialSong;
    }
    // With the top bit set, the low byte of the division holds the ticks of a frame. A zero there,
    // or a division of zero, would make beat() zero, and the lead-in is divided by it.
    const bool smpte = (header->division & 0x8000) != 0;
    if (header->trackCount == 0 || header->division == 0 ||
        (smpte && (header->division & 0xFF) == 0)) {
        return kMessageDamagedMidiFile;
    }
    for (int i = 0; i < header->trackCount; ++i) {
        const midifile::TrackChunk track = midifile::nextTrackChunk(in);
        if (track.fault != midifile::ChunkFault::None) {
            return kMessageDamagedMidiFile;
        }
        auto block = midifile::readChunkData(in, track.length);
        if (!block) {
            return kMessageDamagedMidiFile;
        }
        auto events = midifile::rawEvents(*block);
        if (!events) {
            return kMessageDamagedMidiFile;
        }
        Chunk chunk{std::move(*block), std::move(*events), {}};
        chunk.leftOut.assign(chunk.events.size(), false);
        song.chunks.push_back(std::move(chunk));
    }
    return 0;
}

// Matches F0 7E, any device number, 09 01 F7. The device byte at index 2 is deliberately not
// compared.
bool isGmSystemOn(std::span<const std::uint8_t> message) {
    return message.size() == 6 && message[1] == 0x7E && message[3] == 0x09 && message[4] == 0x01;
}

// The complete message of an F0 event, F0 to F7; empty when it is only a first packet.
Bytes sysExMessage(const RawEvent& event, std::span<const std::uint8_t> block) {
    // The payload does not hold the F0, so it is put back first. With an empty payload the last
    // byte is that F0, and the event counts as incomplete.
    Bytes message{0xF0};
    message.insert(message.end(), block.begin() + event.payload, block.begin() + event.end);
    return message.back() == 0xF7 ? message : Bytes{};
}

bool isSongSetUp(const RawEvent& event, std::span<const std::uint8_t> block) {
    if (event.kind != RawEventKind::SysEx) {
        return false;
    }
    const Bytes message = sysExMessage(event, block);
    if (message.empty()) {
        return false;
    }
    if (isGmSystemOn(message)) {
        return true;
    }
    // The message is tried on a scratch patch, so whatever the receiver would apply counts as
    // set-up and the user's patch is not touched. A fresh one for each message keeps the answer
    // independent of earlier ones.
    gs::PatchStore scratch;
    gs::initPatchDefaults(scratch);
    return gs::receiveDataSet(scratch, message) == gs::DataSetOutcome::Applied;
}

// Where a player meets the event: by tick, then by track, then in the track's order.
using Place = std::tuple<std::uint64_t, std::size_t, std::size_t>;

// Works in two passes because the first note may stand in a later track than the set-up it ends.
// With the note at tick 0 in track 1, a data set at tick 0 in track 0 is left out, while one at
// tick 0 in track 2 comes after the note and stays. A song without notes is searched to its end.
// Returns the number of events marked.
int leaveOutSongSetUp(Song& song) {
    std::optional<Place> firstNote;
    for (std::size_t c = 0; c < song.chunks.size(); ++c) {
        const Chunk& chunk = song.chunks[c];
        for (std::size_t i = 0; i < chunk.events.size(); ++i) {
            if (midifile::isNoteOn(chunk.events[i], data(chunk))) {
                const Place place{chunk.events[i].tick, c, i};
                firstNote = firstNote ? std::min(*firstNote, place) : place;
                // Later notes of the same track cannot come earlier, so the next track is next.
                break;
            }
        }
    }
    int count = 0;
    for (std::size_t c = 0; c < song.chunks.size(); ++c) {
        Chunk& chunk = song.chunks[c];
        for (std::size_t i = 0; i < chunk.events.size(); ++i) {
            const Place place{chunk.events[i].tick, c, i};
            if ((!firstNote || place < *firstNote) && isSongSetUp(chunk.events[i], data(chunk))) {
                chunk.leftOut[i] = true;
                ++count;
            }
        }
    }
    return count;
}

// The tick of the song's first message for the ports, None for a song without any.
std::optional<std::uint64_t> firstSent(const Song& song) {
    std::optional<std::uint64_t> first;
    for (const Chunk& chunk : song.chunks) {
        for (std::size_t i = 0; i < chunk.events.size(); ++i) {
            // Meta events are not sent to the ports and do not count as the start; neither do
            // events already marked as left out.
            if (chunk.events[i].kind != RawEventKind::Meta && !chunk.leftOut[i]) {
                first = std::min(first.value_or(chunk.events[i].tick), chunk.events[i].tick);
                break;
            }
        }
    }
    return first;
}

struct TempoChange {
    std::uint64_t tick;
    std::uint32_t tempo;
};

// Gathers tempo changes from all tracks, not just the first. For changes at one tick the stable
// sort keeps track order, and tempoAt() lets the last of them win.
std::vector<TempoChange> tempoMap(const Song& song) {
    std::vector<TempoChange> map;
    for (const Chunk& chunk : song.chunks) {
        for (const RawEvent& event : chunk.events) {
            if (event.kind == RawEventKind::Meta && event.metaType == kMetaTempo) {
                map.push_back({event.tick, bigEndian(data(chunk).subspan(event.payload, 3))});
            }
        }
    }
    std::stable_sort(map.begin(), map.end(),
                     [](const TempoChange& a, const TempoChange& b) { return a.tick < b.tick; });
    return map;
}

// Converts pauses in milliseconds into ticks of the song. Time is counted in microseconds
// times the division, so that every step stays a whole number.
class SongClock {
public:
    SongClock(std::uint16_t division, std::vector<TempoChange> map)
        : division_(division), map_(std::move(map)) {}

    // The first tick at least `ms` after `from`.
    std::uint64_t after(std::uint64_t from, std::uint32_t ms) const {
        if (division_ & 0x8000) {
            // The high byte is the negative frame rate: 0xE728 gives 256 - 231 = 25 frames of 40
            // ticks, 1000 ticks a second, so 50 ms is 50 ticks. Adding 999 rounds up, and tempo
            // plays no part.
            const std::uint64_t fps = 256 - (division_ >> 8);
            const std::uint64_t perSecond = fps * (division_ & 0xFF);
            return from + (ms * perSecond + 999) / 1000;
        }
        // In this unit one tick costs exactly `tempo`. For 50 ms at division 480 the need is
        // 24,000,000, which at tempo 500000 is 48 ticks.
        std::uint64_t need = ms * kMicrosPerMs * division_;
        std::uint64_t tick = from;
        for (;;) {
            const std::uint64_t tempo = tempoAt(tick);
            const std::uint64_t next = nextChange(tick);
            const std::uint64_t ticks = (need + tempo - 1) / tempo;
            if (tick + ticks <= next) {
                return tick + ticks;
            }
            // The pause runs past a tempo change, so the ticks up to it are paid at the old tempo
            // and the rest at the new one. If the tempo above doubles to 1000000 after 20 ticks,
            // 14,000,000 remain and the pause ends at tick 34. The need cannot drop below zero, as
            // the rounded-up tick count was larger than the distance to the change.
            need -= (next - tick) * tempo;
            tick = next;
        }
    }

    // A beat, or a frame for SMPTE time.
    std::uint64_t beat() const {
        return division_ & 0x8000 ? std::uint64_t{division_ & 0xFFu} : division_;
    }

private:
    std::uint64_t tempoAt(std::uint64_t tick) const {
        std::uint32_t tempo = kDefaultTempo;
        for (const TempoChange& change : map_) {
            if (change.tick > tick) {
                break;
            }
            tempo = change.tempo;
        }
        return tempo;
    }
    std::uint64_t nextChange(std::uint64_t tick) const {
        for (const TempoChange& change : map_) {
            if (change.tick > tick) {
                return change.tick;
            }
        }
        // No change ahead: the largest tick lets after() finish in its next comparison.
        return UINT64_MAX;
    }

    std::uint16_t division_;
    std::vector<TempoChange> map_;
};

struct Timed {
    std::uint64_t tick;
    Bytes bytes; // the event after its delta time
};

// Lays the messages out from tick 0, each followed by its pause. The first message is taken to be
// the reset and gets the reset's pause. `end` receives the tick when the last pause is over, not
// the tick of the last message, and is 0 for an empty list.
std::vector<Timed> timedSetUp(const std::vector<Bytes>& messages, const SongClock& clock,
                              SetUpPauses pauses, std::uint64_t& end) {
    std::vector<Timed> events;
    std::uint64_t tick = 0;
    for (std::size_t i = 0; i < messages.size(); ++i) {
        Bytes event{0xF0};
        // In a file the length follows the F0 and counts the bytes after it, the closing F7
        // included.
        midifile::putVariableLength(event, static_cast<std::uint32_t>(messages[i].size() - 1));
        event.insert(event.end(), messages[i].begin() + 1, messages[i].end());
        events.push_back({tick, std::move(event)});
        tick = clock.after(tick, i == 0 ? pauses.afterResetMs : pauses.afterDataSetMs);
    }
    end = tick;
    return events;
}

// End of Track is excepted because it has to stay behind the set-up and move with the song.
bool staysAtStart(const RawEvent& event) {
    return event.tick == 0 && event.kind == RawEventKind::Meta && event.metaType != kMetaEndOfTrack;
}

Bytes writeTrack(const Chunk& chunk, std::uint64_t leadIn, const std::vector<Timed>& setUp,
                 std::uint64_t setUpEnd) {
    const auto block = data(chunk);
    std::vector<Timed> events;
    std::size_t i = 0;
    // Only the unbroken run of such events at the head of the track stays at tick 0, so a name or
    // a tempo there precedes the set-up. From the first other event on, everything moves by the
    // lead-in.
    for (; i < chunk.events.size() && staysAtStart(chunk.events[i]); ++i) {
        events.push_back(
            {0, Bytes(block.begin() + chunk.events[i].begin, block.begin() + chunk.events[i].end)});
    }
    auto next = setUp.begin();
    for (; i < chunk.events.size(); ++i) {
        const RawEvent& event = chunk.events[i];
        if (chunk.leftOut[i]) {
            continue;
        }
        std::uint64_t tick = event.tick + leadIn;
        // Set-up messages go in before a later event. At an equal tick the song's event comes
        // first.
        for (; next != setUp.end() && next->tick < tick; ++next) {
            events.push_back(*next);
        }
        // Nothing may follow End of Track, so the rest of the set-up goes in before it, and the
        // track is lengthened to hold the last pause too. Tracks without a set-up keep their own
        // end.
        if (event.kind == RawEventKind::Meta && event.metaType == kMetaEndOfTrack) {
            events.insert(events.end(), next, setUp.end());
            next = setUp.end();
            tick = std::max(tick, setUp.empty() ? 0 : setUpEnd);
        }
        events.push_back({tick, Bytes(block.begin() + event.begin, block.begin() + event.end)});
    }
    // Catches set-up messages still waiting when the track had no End of Track event.
    events.insert(events.end(), next, setUp.end());
    Bytes out;
    // Deltas are computed anew from absolute ticks, which takes in events left out and put in. The
    // list must be in tick order, or the unsigned difference would wrap.
    std::uint64_t at = 0;
    for (const Timed& event : events) {
        // A gap longer than a delta time holds, made by the lead-in, by events left out or
        // by long pauses at a fast tempo, is bridged by empty text events. The event after
        // such a gap never relies on running status: the channel event that set it moved
        // with it, and a System Exclusive event left out had ended it.
        for (; event.tick - at > kLongestDelta; at += kLongestDelta) {
            midifile::putVariableLength(out, kLongestDelta);
            out.insert(out.end(), {0xFF, kMetaText, 0x00});
        }
        midifile::putVariableLength(out, static_cast<std::uint32_t>(event.tick - at));
        out.insert(out.end(), event.bytes.begin(), event.bytes.end());
        at = event.tick;
    }
    return out;
}

} // namespace

SongSetUp putSetUpIntoSong(gs::PatchStore& store, std::span<const std::uint8_t> file,
                           bool replaceSongSetUp, SetUpPauses pauses) {
    SongSetUp result;
    if (file.size() > kMaxSetUpFileSize) {
        result.message = kMessageSetUpTooLarge;
        return result;
    }
    Song song;
    if ((result.message = readSong(file, song)) != 0) {
        return result;
    }
    if (replaceSongSetUp) {
        result.songMessagesLeftOut = leaveOutSongSetUp(song);
    }
    const std::vector<Bytes> messages = setUpMessages(store);
    result.messagesPut = static_cast<int>(messages.size());
    std::uint64_t end = 0;
    // A first layout with the song's full tempo map. It stands when the song's first message comes
    // at or after its end, or when the song sends nothing.
    std::vector<Timed> setUp =
        timedSetUp(messages, SongClock(song.header.division, tempoMap(song)), pauses, end);
    const std::optional<std::uint64_t> start = firstSent(song);
    if (start && *start < end) {
        // The song moves far enough that its first message and its first later tempo both
        // come after the set-up; the set-up then runs at the start's tempo alone.
        std::vector<TempoChange> atStart;
        std::uint64_t mustFollow = *start;
        for (const TempoChange& change : tempoMap(song)) {
            if (change.tick == 0) {
                // The map is sorted, so with several tempos at tick 0 the last one remains.
                atStart = {change};
            } else {
                mustFollow = std::min(mustFollow, change.tick);
            }
        }
        const SongClock clock(song.header.division, atStart);
        setUp = timedSetUp(messages, clock, pauses, end);
        // The new layout can be shorter than the first and fit after all; the song then stays
        // where it is.
        if (end > mustFollow) {
            // Rounded up to whole beats so that the song keeps its place on the beat. With 480
            // ticks a beat, an end at 1000 and a first message at 0, it moves 3 beats, 1440 ticks.
            result.leadInBeats = (end - mustFollow + clock.beat() - 1) / clock.beat();
            result.leadInTicks = result.leadInBeats * clock.beat();
        }
    }
    midifile::putFileHeader(result.bytes, song.header);
    for (std::size_t i = 0; i < song.chunks.size(); ++i) {
        // Each track gets the same lead-in, but only the first carries the set-up; sending it from
        // several would repeat it.
        midifile::putTrackChunk(result.bytes,
                                writeTrack(song.chunks[i], result.leadInTicks,
                                           i == 0 ? setUp : std::vector<Timed>{}, end));
    }
    return result;
}

} // namespace files
