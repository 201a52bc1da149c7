/*
 * Parses the tracks, settles where the song must end, then copies the playable messages into one
 * byte store with time-ordered events pointing into it. The end, held in cut, is fixed in two
 * steps: by the earliest damaged track, then by the latest time the timing can express. The timing
 * must therefore exist before the second step, and the events get their nanoseconds last.
 */
#include "core/song.h"

#include "gsproto/gs_parse.h"
#include "midifile/track_events.h"

#include <algorithm>

namespace midilib {

namespace {

struct TrackFaultAt {
    std::uint64_t tick;
    std::string text;
};

void appendMessage(Song& song, std::vector<SongEvent>& events, std::uint64_t tick,
                   std::uint8_t port, Bytes prefix, Bytes payload) {
    std::vector<std::uint8_t> message(prefix.begin(), prefix.end());
    message.insert(message.end(), payload.begin(), payload.end());
    // Tested after joining, because a System Exclusive payload comes without its F0 byte.
    if (message.empty() || isDataRequest(message)) {
        return;
    }
    // The offset is the size of the store before this message is added, so the event has to be
    // pushed before the bytes. Its nanos stay 0 until buildSong fills them in.
    events.push_back({tick, 0, port, static_cast<std::uint32_t>(song.bytes.size()),
                      static_cast<std::uint32_t>(message.size())});
    song.bytes.insert(song.bytes.end(), message.begin(), message.end());
}

} // namespace

bool isDataRequest(Bytes message) {
    return gsproto::isRolandDataRequest(message);
}

std::optional<Song> buildSong(std::uint16_t division,
                              const std::vector<std::span<const std::uint8_t>>& tracks) {
    std::vector<midifile::ParsedTrack> parsed;
    std::optional<TrackFaultAt> firstFault;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        parsed.push_back(midifile::parseTrack(tracks[i]));
        const midifile::ParsedTrack& track = parsed.back();
        // Strictly earlier, so of two tracks damaged at the same tick the lower-numbered one is
        // reported.
        if (track.fault != midifile::TrackFault::None &&
            (!firstFault || track.endTick < firstFault->tick)) {
            firstFault =
                TrackFaultAt{track.endTick,
                             "Track " + std::to_string(i + 1) + " is damaged at byte " +
                                 std::to_string(track.faultOffset) + ": " +
                                 midifile::describeFault(track.fault) + ". Playback ended there."};
        }
    }
    std::uint64_t cut = firstFault ? firstFault->tick : UINT64_MAX;

    std::vector<TempoChange> tempoMap;
    // Tempo changes are gathered from all tracks, since one map times them all.
    for (const midifile::ParsedTrack& track : parsed) {
        for (const midifile::TrackEvent& e : track.events) {
            if (e.kind == midifile::TrackEventKind::Tempo && e.tick <= cut) {
                tempoMap.push_back({e.tick, e.value});
            }
        }
    }
    auto timing = SongTiming::fromDivision(division, std::move(tempoMap));
    if (!timing) {
        return std::nullopt;
    }
    // Later tempo changes cannot move the time of a tick before them, so the map built up to
    // the fault serves the shorter song as well.
    std::uint64_t end = 0;
    // With tracks ending at 960 and 1920 and a fault at 480, each counts as 480 at most.
    for (const midifile::ParsedTrack& track : parsed) {
        end = std::max(end, std::min(track.endTick, cut));
    }
    // The time limit comes before the song's end, so cut moves back to the last tick within it.
    // This text replaces that of a track fault, which can only lie later.
    if (timing->lastTick() < end) {
        cut = timing->lastTick();
        firstFault = TrackFaultAt{
            cut, "The song lasts longer than " +
                     std::to_string(kLatestTime / 1'000'000'000 / 31'557'600) + " years at tick " +
                     std::to_string(cut) + ". Playback ended there."};
    }
    Song song{*timing, {}, {}, 0, std::nullopt};
    std::vector<SongEvent> events;
    static constexpr std::uint8_t kSysExStart[] = {0xF0};
    for (std::size_t t = 0; t < parsed.size(); ++t) {
        // Each track starts on port 0; a port event applies only to the later events of its own
        // track.
        std::uint8_t port = 0;
        for (const midifile::TrackEvent& e : parsed[t].events) {
            // An event on the cut tick itself is still played.
            if (e.tick > cut) {
                break;
            }
            switch (e.kind) {
            case midifile::TrackEventKind::Channel:
                appendMessage(song, events, e.tick, port, Bytes(e.bytes, e.size), {});
                break;
            case midifile::TrackEventKind::SysEx:
                appendMessage(song, events, e.tick, port, kSysExStart,
                              tracks[t].subspan(e.offset, e.length));
                break;
            case midifile::TrackEventKind::SysExEscape:
                appendMessage(song, events, e.tick, port, {},
                              tracks[t].subspan(e.offset, e.length));
                break;
            case midifile::TrackEventKind::Port:
                port = static_cast<std::uint8_t>(e.value);
                break;
            case midifile::TrackEventKind::Tempo:
                break;
            }
        }
        song.endTick = std::max(song.endTick, std::min(parsed[t].endTick, cut));
    }
    // Events were gathered track by track, so a stable sort is needed to keep track order within a
    // tick. The bytes can stay where they are, as the offsets travel with the events.
    std::stable_sort(events.begin(), events.end(),
                     [](const SongEvent& a, const SongEvent& b) { return a.tick < b.tick; });
    for (SongEvent& e : events) {
        e.nanos = song.timing.nanosAt(e.tick);
    }
    song.events = std::move(events);
    if (firstFault) {
        song.fault = firstFault->text;
    }
    return song;
}

} // namespace midilib
