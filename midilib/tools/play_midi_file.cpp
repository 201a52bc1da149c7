// midilib_play FILE [OUTPUT-PORT [START-BEAT]]: plays a Standard MIDI File through the
// library's sequencer to one output port, as the editor's player would: the file is read by
// the song reader the editor's player reads with, so that it is refused or played as the
// editor would, with the number of the editor's message. Without a
// port it plays through the built-in synthesizer; `midilib_play --ports` lists the ports.
// For trying the library against real files and real devices.
//
// The built-in synthesizer takes its settings from the environment: ZANDOR_SYNTH_SOUNDFONT,
// ZANDOR_SYNTH_AUDIO and ZANDOR_SYNTH_WAV.
#include "core/alsa_source.h"
#include "core/capture_source.h"
#include "core/engine.h"
#include "core/jack_source.h"
#include "core/synth_settings.h"
#include "core/synth_source.h"
#include "midifile/song_tracks.h"

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// The release of the last notes and the reverb's tail, heard before the synthesizer ends.
constexpr std::chrono::seconds kSynthTail{2};

struct LoaderMessage {
    midifile::SongFault fault;
    const char* text;
};

constexpr LoaderMessage kLoaderMessages[] = {
    {midifile::SongFault::CannotAllocateTrack, "a track cannot be held in memory"},
    {midifile::SongFault::CorruptHeader, "its header is damaged or holds more than 64 tracks"},
    {midifile::SongFault::CorruptTrack, "a track is damaged or cut short"},
    {midifile::SongFault::TrackTooBig, "a track is longer than 65534 bytes"},
};

const char* loaderText(midifile::SongFault fault) {
    const auto found = std::find_if(std::begin(kLoaderMessages), std::end(kLoaderMessages),
                                    [&](const LoaderMessage& m) { return m.fault == fault; });
    return found != std::end(kLoaderMessages) ? found->text : "it cannot be read";
}

gssynth::GsSynthConfig synthConfigFromEnvironment() {
    gssynth::GsSynthConfig config;
    if (const char* soundFont = std::getenv(midilib::kSoundFontEnvironmentVariable)) {
        config.soundFont = soundFont;
    }
    return config;
}

midilib::PortCatalog makeCatalog() {
    midilib::PortCatalog catalog;
    catalog.addSource(std::make_unique<midilib::SynthSource>(synthConfigFromEnvironment));
    catalog.addSource(std::make_unique<midilib::AlsaSource>());
    catalog.addSource(std::make_unique<midilib::JackSource>());
    const char* capture = std::getenv("ZANDOR_MIDI_CAPTURE");
    catalog.addSource(std::make_unique<midilib::CaptureSource>(capture ? capture : ""));
    return catalog;
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: %s FILE [OUTPUT-PORT [START-BEAT]] | --ports\n", argv[0]);
        return 2;
    }
    midilib::Engine engine(makeCatalog());
    const auto listing = engine.listPorts();
    if (std::strcmp(argv[1], "--ports") == 0) {
        for (std::size_t i = 0; i < listing.outputs.size(); ++i) {
            std::printf("%zu %s\n", i, listing.outputs[i].c_str());
        }
        return 0;
    }
    std::ifstream in;
    if (midifile::isRegularFile(argv[1])) {
        in.open(argv[1], std::ios::binary);
    }
    if (!in.is_open()) {
        std::fprintf(stderr, "%s cannot be opened\n", argv[1]);
        return 1;
    }
    midifile::FileHeader header;
    std::vector<std::vector<std::uint8_t>> trackMemory(midilib::kMaxTracks);
    std::vector<std::uint32_t> trackLength(midilib::kMaxTracks);
    if (const auto fault = midifile::readSongTracks(in, header, {trackMemory, trackLength});
        fault != midifile::SongFault::None) {
        std::fprintf(stderr, "%s cannot be played: %s (message %d)\n", argv[1], loaderText(fault),
                     static_cast<int>(fault));
        return 1;
    }
    const std::string port = argc > 2 ? argv[2] : midilib::kSynthPortName;
    const std::string config = "D" + std::to_string(listing.outputs.size()) + ",65535";
    if (!engine.applyConfig(config, {config, {port}, ""}) || engine.chosenPorts().outputs.empty()) {
        std::fprintf(stderr, "no output port named %s\n", port.c_str());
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
    if (const auto notice = engine.errors().takeErrorOrNotice(); !notice.text.empty()) {
        std::fprintf(stderr, "%s\n", notice.text.c_str());
    }
    engine.beginSong(header.division);
    if (argc > 3) {
        engine.setStartBeat(static_cast<std::uint16_t>(std::atoi(argv[3])));
    }
    // As the editor hands them over: a count from 0x8000 up is no track.
    const int count = std::max<int>(static_cast<std::int16_t>(header.trackCount), 0);
    for (int i = 0; i < count; ++i) {
        engine.addTrack(static_cast<unsigned>(i),
                        midilib::Bytes(trackMemory[i].data(), trackLength[i]));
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
    if (port == midilib::kSynthPortName) {
        std::this_thread::sleep_for(kSynthTail);
    }
    return 0;
}
