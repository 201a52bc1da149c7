// Put Set-up into Song on a 1 MB song, and show and diff over 1,000 patches, on the code
// zandor-gs runs. Run by bench/run.sh; it prints its figures.
#include "files/patch_argument.h"
#include "files/patch_file.h"
#include "files/song_setup.h"
#include "gs/patch_difference.h"
#include "midifile/file_writer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using Clock = std::chrono::steady_clock;

// Format 1, 8 tracks of 16th notes with a controller between, about 1 MB in all.
Bytes bigSong() {
    Bytes file;
    midifile::putFileHeader(file, {1, 8, 0x01E0});
    for (int track = 0; track < 8; ++track) {
        Bytes events = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
        // Stops on size, not on a count of notes. A pass adds 11 bytes to the 7 already there, so
        // 11,909 passes bring a track to 131,006 bytes, and eight tracks to about 1 MB.
        for (int i = 0; events.size() < 131000; ++i) {
            const auto channel = static_cast<std::uint8_t>(track);
            // Keeps the notes between 36 and 83, and the track number shifts the pattern so that
            // the tracks differ.
            const auto note = static_cast<std::uint8_t>(36 + (i * 7 + track) % 48);
            // The delta times of a pass are 10, 100 and 10 ticks: 120 together, a 16th at the
            // header's 0x01E0 = 480 ticks a quarter.
            midifile::putVariableLength(events, 10);
            events.insert(events.end(), {static_cast<std::uint8_t>(0x90 | channel), note, 0x60});
            midifile::putVariableLength(events, 100);
            events.insert(events.end(), {static_cast<std::uint8_t>(0xB0 | channel), 0x0B, 0x70});
            midifile::putVariableLength(events, 10);
            events.insert(events.end(), {note, 0x00});
        }
        events.insert(events.end(), {0x00, 0xFF, 0x2F, 0x00});
        midifile::putTrackChunk(file, events);
    }
    return file;
}

double millisSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// Needs at least one value. The 21 runs give index 10, the true middle.
double median(std::vector<double> values) {
    std::ranges::sort(values);
    return values[values.size() / 2];
}

// Makes the signature, a zero and 1,992 random 7-bit bytes. The generator comes by reference and
// moves on from file to file, while the fixed seed in main repeats the same files on every run.
Bytes randomPatchFile(std::mt19937& random) {
    Bytes file(files::kPatchSignature.begin(), files::kPatchSignature.end());
    file.push_back(0);
    for (int i = 1; i < 1993; ++i) {
        file.push_back(static_cast<std::uint8_t>(random() & 0x7F));
    }
    return file;
}

} // namespace

int main() {
    gs::PatchStore patch;
    files::defaultPatch(patch);
    std::mt19937 random(1);
    const Bytes patchBytes = randomPatchFile(random);
    files::readPatchFile(patch, patchBytes);

    const Bytes song = bigSong();
    std::vector<double> times;
    std::size_t written = 0;
    for (int run = 0; run < 21; ++run) {
        const auto start = Clock::now();
        const files::SongSetUp result = files::putSetUpIntoSong(patch, song, true);
        // Read while result is still alive, so freeing it is not timed.
        times.push_back(millisSince(start));
        written = result.bytes.size();
    }
    std::printf("into-song, a %zu-byte song (8 tracks), a fully edited patch: median %.2f ms, "
                "max %.2f ms (target <= 50 ms); %zu bytes written\n",
                song.size(), median(times), *std::ranges::max_element(times), written);

    // The process number keeps benches running at the same time out of each other's folder.
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("zandor-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::vector<std::string> names;
    for (int i = 0; i < 1000; ++i) {
        names.push_back((folder / ("p" + std::to_string(i) + ".scd")).string());
        const Bytes file = randomPatchFile(random);
        // The stream is a temporary that closes at the end of this statement, so the file is
        // closed before it is read back.
        std::ofstream(names.back(), std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()), static_cast<long>(file.size()));
    }
    gs::PatchStore defaults;
    files::defaultPatch(defaults);
    std::size_t lines = 0;
    auto start = Clock::now();
    for (const std::string& name : names) {
        gs::PatchStore one;
        files::readPatchArgument(name, one);
        for (const gs::EntryKey key : gs::differingEntries(defaults, one)) {
            // Adds 1 for each differing entry that has a value, so the printed count depends on
            // every description made.
            lines += gs::describeEntry(one, key).value.size() > 0;
        }
    }
    std::printf("show, 1,000 patch files read and described: %.1f ms (%zu lines)\n",
                millisSince(start), lines);
    lines = 0;
    start = Clock::now();
    for (std::size_t i = 0; i < names.size(); ++i) {
        gs::PatchStore a;
        gs::PatchStore b;
        files::readPatchArgument(names[i], a);
        // The last file is paired with the first: 999 goes with 0, so 1,000 files make 1,000 pairs
        // and each is read twice.
        files::readPatchArgument(names[(i + 1) % names.size()], b);
        for (const gs::EntryKey key : gs::differingEntries(a, b)) {
            lines +=
                !gs::describeEntry(a, key).name.empty() && !gs::describeEntry(b, key).value.empty();
        }
    }
    std::printf("diff, 1,000 pairs of patch files read and compared: %.1f ms (%zu lines)\n",
                millisSince(start), lines);
    // Comes after the last clock reading, so that deleting the files is not in the diff figure.
    std::filesystem::remove_all(folder);
    return 0;
}
