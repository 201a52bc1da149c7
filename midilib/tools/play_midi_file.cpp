// midilib_play FILE [OUTPUT-PORT [START-BEAT]]: plays a Standard MIDI File through the
// library's sequencer to one output port, as the editor's player would. Without a port it
// lists the output ports. For trying the library against real files and real devices.
#include "core/capture_source.h"
#include "core/engine.h"
#include "core/rtmidi_source.h"

#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace {

std::uint32_t bigEndian(const std::vector<std::uint8_t>& bytes, std::size_t at, int count) {
    std::uint32_t value = 0;
    for (int i = 0; i < count; ++i) {
        value = (value << 8) | bytes[at + i];
    }
    return value;
}

struct MidiFile {
    std::uint16_t division = 0;
    std::vector<std::vector<std::uint8_t>> tracks;
};

// Larger than 64 tracks of the longest track the editor writes, with room to spare.
constexpr std::uintmax_t kMaxFileSize = std::uintmax_t{16} << 20;

bool readMidiFile(const char* path, MidiFile& file) {
    // Only a regular file of a song's size is read whole: a pipe could block the open, a
    // device such as /dev/zero never ends.
    std::error_code error;
    if (!std::filesystem::is_regular_file(path, error) ||
        std::filesystem::file_size(path, error) > kMaxFileSize || error) {
        return false;
    }
    std::ifstream in(path, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    if (bytes.size() < 14 || std::string(bytes.begin(), bytes.begin() + 4) != "MThd" ||
        bigEndian(bytes, 4, 4) != 6) {
        return false;
    }
    const std::uint32_t count = bigEndian(bytes, 10, 2);
    file.division = static_cast<std::uint16_t>(bigEndian(bytes, 12, 2));
    std::size_t at = 14;
    for (std::uint32_t i = 0; i < count; ++i) {
        if (at + 8 > bytes.size() ||
            std::string(bytes.begin() + at, bytes.begin() + at + 4) != "MTrk") {
            return false;
        }
        const std::uint32_t length = bigEndian(bytes, at + 4, 4);
        if (length > bytes.size() - at - 8) {
            return false;
        }
        file.tracks.emplace_back(bytes.begin() + at + 8, bytes.begin() + at + 8 + length);
        at += 8 + length;
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [OUTPUT-PORT [START-BEAT]]\n", argv[0]);
        return 2;
    }
    midilib::PortCatalog catalog;
    catalog.addSource(std::make_unique<midilib::RtMidiSource>(RtMidi::LINUX_ALSA));
    catalog.addSource(std::make_unique<midilib::RtMidiSource>(RtMidi::UNIX_JACK));
    const char* capture = std::getenv("ZANDOR_MIDI_CAPTURE");
    catalog.addSource(std::make_unique<midilib::CaptureSource>(capture ? capture : ""));
    midilib::Engine engine(std::move(catalog));
    const auto listing = engine.listPorts();
    if (argc < 3) {
        for (std::size_t i = 0; i < listing.outputs.size(); ++i) {
            std::printf("%zu %s\n", i, listing.outputs[i].c_str());
        }
        return 0;
    }
    MidiFile file;
    if (!readMidiFile(argv[1], file)) {
        std::fprintf(stderr, "%s is not a Standard MIDI File that can be read\n", argv[1]);
        return 1;
    }
    const std::string config = "D" + std::to_string(listing.outputs.size()) + ",65535";
    if (!engine.applyConfig(config, {config, {argv[2]}, ""}) ||
        engine.chosenPorts().outputs.empty()) {
        std::fprintf(stderr, "no output port named %s\n", argv[2]);
        return 1;
    }
    std::mutex mutex;
    std::condition_variable stopped;
    std::optional<std::uint32_t> position;
    if (!engine.open([&](std::uint32_t at) {
            std::lock_guard lock(mutex);
            position = at;
            stopped.notify_all();
        })) {
        std::fprintf(stderr, "%s\n", engine.errors().take().text.c_str());
        return 1;
    }
    engine.beginSong(file.division);
    if (argc > 3) {
        engine.setStartBeat(static_cast<std::uint16_t>(std::atoi(argv[3])));
    }
    for (std::size_t i = 0; i < file.tracks.size() && i < midilib::kMaxTracks; ++i) {
        engine.addTrack(static_cast<unsigned>(i), file.tracks[i]);
    }
    if (!engine.play()) {
        std::fprintf(stderr, "%s\n", engine.errors().take().text.c_str());
        return 1;
    }
    std::unique_lock lock(mutex);
    stopped.wait(lock, [&] { return position.has_value(); });
    std::printf("stopped at tick %u\n", *position);
    if (const auto error = engine.errors().take(); error.code != midilib::ErrorCode::None) {
        std::printf("%s\n", error.text.c_str());
    }
    return 0;
}
