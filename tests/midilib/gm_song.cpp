/*
 * Builds a song for all sixteen MIDI channels over a repeating four-chord pattern and turns it
 * into a standard MIDI file. makeGmSong expands each voice's bars into events at absolute ticks,
 * kept sorted in a multimap, and trackOf turns these into track bytes with delta times. midiFile
 * puts the headers around the tracks and writeMidiFile saves the result. A track with only the
 * tempo comes first, so there are 17 tracks.
 */
#include "gm_song.h"

#include <algorithm>
#include <array>
#include <fstream>
#include <map>

namespace midilib::test {
namespace {

// Ticks per quarter note; a bar of four beats is 1920 ticks.
constexpr std::uint16_t kDivision = 480;
constexpr int kBeat = kDivision;
constexpr int kBar = 4 * kBeat;

// Times are in ticks, and start counts from the beginning of the bar.
struct Note {
    int start;
    int length;
    int key;
    int velocity;
};

// One channel's part: its program and how it plays each bar, given the bar's chord root.
struct Voice {
    int channel;
    int program;
    std::vector<Note> (*bar)(int root);
};

// Repeats a major triad every given number of ticks until the bar is full. Octave 60 with root 9
// gives keys 69, 73 and 76. The spacing must be above 0 or the loop never ends.
std::vector<Note> chords(int root, int every, int length, int velocity, int octave) {
    std::vector<Note> notes;
    for (int at = 0; at < kBar; at += every) {
        for (int step : {0, 4, 7}) {
            notes.push_back({at, length, octave + root + step, velocity});
        }
    }
    return notes;
}

// Plays single notes at even spacing, going round the steps until the bar is full: 120 ticks apart
// makes 16 notes, so four steps are played four times. Each note lasts nine tenths of the spacing,
// 216 of 240 ticks. The steps must not be empty, as their count is a divisor.
std::vector<Note> line(int root, int every, int velocity, int octave,
                       std::initializer_list<int> steps) {
    std::vector<Note> notes;
    int at = 0;
    for (int i = 0; at < kBar; ++i, at += every) {
        notes.push_back(
            {at, every * 9 / 10, octave + root + *(steps.begin() + i % steps.size()), velocity});
    }
    return notes;
}

// The lambdas capture nothing, so they convert to the plain function pointer in Voice. Keys must
// stay within 127; the highest here is 72 + 9 + 12 = 93.
const Voice kVoices[] = {
    {0, 0, [](int r) { return chords(r, kBeat, kBeat - 20, 90, 60); }},
    {1, 33,
     [](int r) {
         return line(r, kBeat / 2, 100, 36, {0, 0, 7, 0, 12, 0, 7, 5});
     }},
    {2, 48, [](int r) { return chords(r, kBar, kBar - 10, 80, 48); }},
    {3, 61,
     [](int r) {
         // Moves the chords off the first and third beats: starts 0 and 960 become 480 and 1440.
         auto notes = chords(r, 2 * kBeat, kBeat / 2, 100, 60);
         for (Note& n : notes) {
             n.start += kBeat;
         }
         return notes;
     }},
    {4, 80,
     [](int r) {
         return line(r, kBeat / 2, 110, 72, {0, 4, 7, 12, 7, 4, 2, 0});
     }},
    {5, 25,
     [](int r) {
         return line(r, kBeat / 4, 85, 48, {0, 7, 12, 16});
     }},
    {6, 16, [](int r) { return chords(r, 2 * kBeat, 2 * kBeat - 20, 70, 48); }},
    {7, 52, [](int r) { return chords(r, kBar, kBar - 10, 70, 60); }},
    {8, 65,
     [](int r) {
         return line(r, kBeat, 90, 60, {7, 4, 2, 0});
     }},
    {9, 0,
     [](int) {
         std::vector<Note> notes;
         for (int at = 0; at < kBar; at += kBeat / 2) {
             notes.push_back({at, 60, 42, 90}); // closed hi-hat
         }
         for (int beat = 0; beat < 4; ++beat) {
             notes.push_back({beat * kBeat, 60, beat % 2 == 0 ? 36 : 38, 115});
         }
         notes.push_back({0, 60, 49, 100}); // crash
         return notes;
     }},
    {10, 73,
     [](int r) {
         return line(r, kBeat / 2, 85, 72, {12, 11, 7, 4});
     }},
    {11, 11,
     [](int r) {
         return line(r, kBeat, 85, 72, {0, 4, 7, 4});
     }},
    {12, 42,
     [](int r) {
         return line(r, 2 * kBeat, 90, 36, {0, 7});
     }},
    {13, 46,
     [](int r) {
         return line(r, kBeat / 4, 75, 60, {0, 4, 7, 12, 16, 12, 7, 4});
     }},
    {14, 56,
     [](int r) {
         return line(r, kBeat, 95, 60, {0, 2, 4, 7});
     }},
    {15, 88, [](int r) { return chords(r, kBar, kBar - 10, 75, 48); }},
};

constexpr std::array<int, 4> kRoots = {0, 9, 5, 7}; // C, A minor's root, F, G

// Writes seven bits per byte, highest group first, with the top bit set on all but the last byte:
// 960 becomes 87 40 in hex. The groups come out lowest first, so they are collected and then
// reversed. Zero still gives one byte.
void variableLength(std::vector<std::uint8_t>& out, std::uint32_t value) {
    std::array<std::uint8_t, 5> bytes{};
    int count = 0;
    do {
        bytes[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    for (int i = count - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(bytes[i] | (i > 0 ? 0x80 : 0)));
    }
}

// Events come out by tick, and those at the same tick in the order they were inserted. Each is
// preceded by its distance from the one before, and the end-of-track event closes the track.
std::vector<std::uint8_t> trackOf(const std::multimap<int, std::vector<std::uint8_t>>& events) {
    std::vector<std::uint8_t> out;
    int now = 0;
    for (const auto& [tick, bytes] : events) {
        variableLength(out, static_cast<std::uint32_t>(tick - now));
        out.insert(out.end(), bytes.begin(), bytes.end());
        now = tick;
    }
    variableLength(out, 0);
    out.insert(out.end(), {0xFF, 0x2F, 0x00});
    return out;
}

// Writes the low bytes of the value, highest first, as MIDI headers need: 480 in two bytes is 01
// E0.
void put(std::vector<std::uint8_t>& out, std::uint32_t value, int bytes) {
    for (int i = bytes - 1; i >= 0; --i) {
        out.push_back(static_cast<std::uint8_t>(value >> (8 * i)));
    }
}

} // namespace

GmSong makeGmSong(int bars) {
    GmSong song;
    song.division = kDivision;
    std::multimap<int, std::vector<std::uint8_t>> tempo;
    // The last three bytes are 0x07A120, or 500000 microseconds per quarter note.
    tempo.emplace(0, std::vector<std::uint8_t>{0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20}); // 120 bpm
    song.tracks.push_back(trackOf(tempo));
    for (const Voice& voice : kVoices) {
        std::multimap<int, std::vector<std::uint8_t>> events;
        const auto status = [&](int kind) {
            return static_cast<std::uint8_t>(kind | voice.channel);
        };
        // Channel 9 plays percussion, where the key picks the drum, so it gets no program change.
        // On the others it is inserted first and so precedes the notes at tick 0.
        if (voice.channel != 9) {
            events.emplace(0, std::vector<std::uint8_t>{status(0xC0),
                                                        static_cast<std::uint8_t>(voice.program)});
        }
        for (int bar = 0; bar < bars; ++bar) {
            for (const Note& note : voice.bar(kRoots[bar % kRoots.size()])) {
                const auto key = static_cast<std::uint8_t>(note.key);
                // A note at 480 in bar 2 starts at 2 * 1920 + 480 = 4320.
                const int start = bar * kBar + note.start;
                events.emplace(start + note.length,
                               std::vector<std::uint8_t>{status(0x80), key, 0});
                events.emplace(start,
                               std::vector<std::uint8_t>{status(0x90), key,
                                                         static_cast<std::uint8_t>(note.velocity)});
            }
        }
        song.tracks.push_back(trackOf(events));
    }
    return song;
}

std::vector<std::uint8_t> midiFile(const GmSong& song) {
    std::vector<std::uint8_t> out = {'M', 'T', 'h', 'd'};
    // The header has 6 bytes of data: format 1, the number of tracks and the ticks per quarter
    // note.
    put(out, 6, 4);
    put(out, 1, 2);
    put(out, static_cast<std::uint32_t>(song.tracks.size()), 2);
    put(out, song.division, 2);
    for (const auto& track : song.tracks) {
        out.insert(out.end(), {'M', 'T', 'r', 'k'});
        put(out, static_cast<std::uint32_t>(track.size()), 4);
        out.insert(out.end(), track.begin(), track.end());
    }
    return out;
}

void writeMidiFile(const GmSong& song, const std::filesystem::path& path) {
    const auto bytes = midiFile(song);
    // Binary mode keeps bytes that look like line ends unchanged. The stream is a temporary, so
    // the file is closed when this statement ends.
    std::ofstream(path, std::ios::binary)
        .write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
}

} // namespace midilib::test
