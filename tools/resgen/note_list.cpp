/*
 * Parses a note list line by line into a flat list of timed events, then sorts them and writes
 * them out as one MIDI track. Events carry absolute ticks until the sort is done; only then are
 * they turned into the delta times a track stores. Because of the sort, notes may be written in
 * any order in the source. The track is built before the file header is joined to it, since the
 * chunk header needs the track's length.
 */
#include "note_list.h"

#include <algorithm>
#include <cctype>
#include <sstream>
#include <stdexcept>

namespace resgen {
namespace {

// Events at one tick: note ends first, then set-up in the order written, then note starts.
enum class Order { NoteOff, InOrder, NoteOn };

// The three fields before the bytes are the sort key, in that order of weight.
struct Event {
    long tick;
    Order order;
    std::size_t sequence;
    std::vector<std::uint8_t> bytes; // status and data, or a whole meta or SysEx event
};

constexpr std::uint8_t gsReset[] = {0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x7F, 0x00, 0x41, 0xF7};

[[noreturn]] void fail(int lineNumber, const std::string& what) {
    throw std::runtime_error("line " + std::to_string(lineNumber) + ": " + what);
}

// Writes a variable-length quantity: 7 bits to a byte, highest group first, with the top bit set
// on every byte but the last. The groups are collected from the low end and sent out backwards.
// 200 splits into 0x48 and 1 and becomes 0x81 0x48; 0 still gives one byte because the loop runs
// at least once.
void putVariable(std::vector<std::uint8_t>& out, unsigned long value) {
    std::uint8_t groups[5];
    int count = 0;
    do {
        groups[count++] = static_cast<std::uint8_t>(value & 0x7F);
        value >>= 7;
    } while (value != 0);
    while (count > 1)
        out.push_back(static_cast<std::uint8_t>(groups[--count] | 0x80));
    out.push_back(groups[0]);
}

// MIDI files store numbers high byte first.
void put32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<std::uint8_t>(value >> shift));
}

int parseKey(const std::string& word, int lineNumber) {
    if (!word.empty() && std::isdigit(static_cast<unsigned char>(word[0])))
        return std::stoi(word);
    static const std::string letters = "CDEFGAB";
    static const int semitones[] = {0, 2, 4, 5, 7, 9, 11};
    if (word.empty() || letters.find(word[0]) == std::string::npos)
        fail(lineNumber, "bad key " + word);
    // F#3 is 5 for F, plus 1 for the sharp, plus (3 + 1) * 12, which makes 54.
    int key = semitones[letters.find(word[0])];
    std::size_t at = 1;
    // The flat sign is a small b and the note B a capital, so Bb2 is read without ambiguity.
    if (at < word.size() && (word[at] == '#' || word[at] == 'b'))
        key += word[at++] == '#' ? 1 : -1;
    const int octave = std::stoi(word.substr(at));
    key += (octave + 1) * 12;
    // The test comes after the sharp or flat is applied, since that can push a key over the edge:
    // C-1 is 0, but Cb-1 is -1 and is refused.
    if (key < 0 || key > 127)
        fail(lineNumber, "key out of range " + word);
    return key;
}

std::string quotedText(std::istringstream& words, int lineNumber) {
    std::string rest;
    std::getline(words, rest);
    // Taking the first and the last quote on the line keeps quotes inside the text. A lone quote
    // makes both positions equal and is refused; "" gives an empty text.
    const auto first = rest.find('"');
    const auto last = rest.rfind('"');
    if (first == std::string::npos || last == first)
        fail(lineNumber, "text must be in double quotes");
    return rest.substr(first + 1, last - first - 1);
}

std::vector<std::uint8_t> metaEvent(std::uint8_t type, const std::vector<std::uint8_t>& data) {
    std::vector<std::uint8_t> bytes{0xFF, type};
    putVariable(bytes, data.size());
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

int dataByte(std::istringstream& words, int lineNumber) {
    // When the line has run out, the extraction leaves -1 in place, so a missing value fails the
    // range test.
    int value = -1;
    words >> value;
    if (value < 0 || value > 127)
        fail(lineNumber, "value must be 0 to 127");
    return value;
}

int channelNumber(std::istringstream& words, int lineNumber) {
    int channel = 0;
    words >> channel;
    if (channel < 1 || channel > 16)
        fail(lineNumber, "channel must be 1 to 16");
    // Channels are 1 to 16 in the text but 0 to 15 in the low half of a status byte.
    return channel - 1;
}

} // namespace

std::vector<std::uint8_t> noteListToSmf(const std::string& text) {
    // Ticks per quarter note when the list has no division line.
    int division = 96;
    long setupTick = 0;
    long lastTick = 0;
    long tail = 0;
    std::vector<Event> events;
    auto add = [&](long tick, Order order, std::vector<std::uint8_t> bytes) {
        // The list's size before the insertion serves as the sequence number, so it rises in the
        // order the lines are read.
        events.push_back({tick, order, events.size(), std::move(bytes)});
    };
    auto controller = [&](int channel, int number, int value) {
        add(setupTick, Order::InOrder,
            {static_cast<std::uint8_t>(0xB0 | channel), static_cast<std::uint8_t>(number),
             static_cast<std::uint8_t>(value)});
    };

    std::istringstream in(text);
    std::string line;
    int lineNumber = 0;
    while (std::getline(in, line)) {
        ++lineNumber;
        std::istringstream words(line);
        std::string keyword;
        if (!(words >> keyword) || keyword[0] == '#')
            continue;
        if (keyword == "division") {
            words >> division;
            // The top bit of the header's division field would select SMPTE time, so 0x7FFF is the
            // largest tick count.
            if (division <= 0 || division > 0x7FFF)
                fail(lineNumber, "bad division");
        } else if (keyword == "tempo") {
            int bpm = 0;
            words >> bpm;
            if (bpm <= 0)
                fail(lineNumber, "bad tempo");
            // The file stores microseconds per quarter note in three bytes: 120 BPM gives 500000,
            // written 07 A1 20.
            const std::uint32_t micros = 60000000u / static_cast<std::uint32_t>(bpm);
            // Tempo, texts and the reset go to tick 0 whatever the last "at" line said.
            add(0, Order::InOrder,
                metaEvent(0x51, {static_cast<std::uint8_t>(micros >> 16),
                                 static_cast<std::uint8_t>(micros >> 8),
                                 static_cast<std::uint8_t>(micros)}));
        } else if (keyword == "name" || keyword == "text" || keyword == "copyright") {
            const std::string value = quotedText(words, lineNumber);
            const std::uint8_t type = keyword == "name" ? 0x03 : keyword == "text" ? 0x01 : 0x02;
            add(0, Order::InOrder, metaEvent(type, {value.begin(), value.end()}));
        } else if (keyword == "gsreset") {
            std::vector<std::uint8_t> bytes{0xF0};
            // The length counts the bytes after F0, the closing F7 included: 10 here.
            putVariable(bytes, sizeof gsReset);
            bytes.insert(bytes.end(), std::begin(gsReset), std::end(gsReset));
            add(0, Order::InOrder, bytes);
        } else if (keyword == "at") {
            // Stays in force for the channel lines below until the next "at"; notes carry their
            // own start.
            words >> setupTick;
            if (words.fail() || setupTick < 0)
                fail(lineNumber, "bad time");
        } else if (keyword == "channel") {
            const int channel = channelNumber(words, lineNumber);
            std::string setting;
            // Settings come in name and value pairs, as many as the line holds, and keep their
            // written order in the track.
            while (words >> setting) {
                const int value = dataByte(words, lineNumber);
                if (setting == "program")
                    add(setupTick, Order::InOrder,
                        {static_cast<std::uint8_t>(0xC0 | channel),
                         static_cast<std::uint8_t>(value)});
                else if (setting == "volume")
                    controller(channel, 7, value);
                else if (setting == "pan")
                    controller(channel, 10, value);
                else if (setting == "reverb")
                    controller(channel, 91, value);
                else if (setting == "chorus")
                    controller(channel, 93, value);
                else
                    fail(lineNumber, "unknown setting " + setting);
            }
        } else if (keyword == "note") {
            const int channel = channelNumber(words, lineNumber);
            long start = -1;
            long length = -1;
            std::string key;
            words >> start >> length >> key;
            if (words.fail() || start < 0 || length <= 0)
                fail(lineNumber, "bad note");
            const auto status = static_cast<std::uint8_t>(0x90 | channel);
            const auto keyByte = static_cast<std::uint8_t>(parseKey(key, lineNumber));
            const auto velocity = static_cast<std::uint8_t>(dataByte(words, lineNumber));
            add(start, Order::NoteOn, {status, keyByte, velocity});
            // A note ends with a note-on of velocity 0 instead of a note-off message. Start and
            // end then share one status byte, which lets the running status below drop more of
            // them.
            add(start + length, Order::NoteOff, {status, keyByte, 0});
            lastTick = std::max(lastTick, start + length);
        } else if (keyword == "tail") {
            words >> tail;
            if (words.fail() || tail < 0)
                fail(lineNumber, "bad tail");
        } else {
            fail(lineNumber, "unknown keyword " + keyword);
        }
    }
    // At the same tick ends must precede starts. If a key sounds from 0 to 96 and again from 96,
    // the reverse order would let the first note's end silence the second note.
    std::stable_sort(events.begin(), events.end(), [](const Event& a, const Event& b) {
        if (a.tick != b.tick)
            return a.tick < b.tick;
        if (a.order != b.order)
            return a.order < b.order;
        return a.sequence < b.sequence;
    });
    // A set-up event may lie after the last note's end, so the tail is counted from whichever is
    // later. Notes ending at 960 with a tail of 96 close the track at 1056.
    const long endTick = std::max(lastTick, events.empty() ? 0 : events.back().tick) + tail;
    // Added after the sort, because the end-of-track event must be the last one in the chunk.
    events.push_back({endTick, Order::InOrder, events.size(), metaEvent(0x2F, {})});

    std::vector<std::uint8_t> track;
    long now = 0;
    std::uint8_t runningStatus = 0;
    for (const Event& event : events) {
        // The sort guarantees that this difference is not negative.
        putVariable(track, static_cast<unsigned long>(event.tick - now));
        now = event.tick;
        const std::uint8_t status = event.bytes[0];
        // Meta and SysEx events cancel running status, so the next channel event must state its
        // status byte again.
        if (status >= 0xF0) {
            runningStatus = 0;
            track.insert(track.end(), event.bytes.begin(), event.bytes.end());
        } else if (status == runningStatus) {
            // A repeated status byte is left out: after 90 3C 64, the end of that note is just 3C
            // 00 behind its delta time.
            track.insert(track.end(), event.bytes.begin() + 1, event.bytes.end());
        } else {
            runningStatus = status;
            track.insert(track.end(), event.bytes.begin(), event.bytes.end());
        }
    }

    // Header length 6, format 0, one track; the division completes the 14 bytes.
    std::vector<std::uint8_t> smf{'M', 'T', 'h', 'd', 0, 0, 0, 6, 0, 0, 0, 1};
    smf.push_back(static_cast<std::uint8_t>(division >> 8));
    smf.push_back(static_cast<std::uint8_t>(division));
    smf.insert(smf.end(), {'M', 'T', 'r', 'k'});
    put32(smf, static_cast<std::uint32_t>(track.size()));
    smf.insert(smf.end(), track.begin(), track.end());
    return smf;
}

} // namespace resgen
