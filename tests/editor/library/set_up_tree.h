// A folder tree of real set-up files of every kind, damaged ones, sub-folders and names with
// spaces and non-ASCII letters, as the Patch Library tests read it.
#pragma once

#include "../../platform/temp_folder.h"
#include "files/midi_export.h"
#include "files/patch_file.h"
#include "gs/param_numbers.h"
#include "library/set_up_patch.h"

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace library_test {

using Bytes = std::vector<std::uint8_t>;

constexpr int kReverbMacro = 30;
constexpr int kChorusMacro = 38;

struct ToneSetting {
    int part;
    std::uint8_t bank;
    std::uint8_t program; // 0-based
};

inline gs::PatchStore patchWith(const std::vector<ToneSetting>& tones, std::uint8_t reverb,
                                std::uint8_t chorus) {
    gs::PatchStore patch = library::defaultPatch();
    for (const ToneSetting& tone : tones) {
        const auto bytes =
            gs::lookupParam(patch, gs::kParamToneNumber, gs::partToBlock(tone.part)).current;
        bytes[0] = tone.bank;
        bytes[1] = tone.program;
    }
    gs::lookupParam(patch, kReverbMacro, 0).current[0] = reverb;
    gs::lookupParam(patch, kChorusMacro, 0).current[0] = chorus;
    return patch;
}

// A multi-part sound whose stored Parts play the programs given, on bank 0.
inline Bytes multiPartSound(const std::vector<std::uint8_t>& programs) {
    Bytes file = {'K', 'Z', 'Q', 'S', 'C',
                  '1', 'M', 'P', 'S', static_cast<std::uint8_t>(programs.size())};
    file.reserve(file.size() + programs.size() * (1 + 55 + 66));
    file.insert(file.end(), programs.size(), 0x00);
    for (std::uint8_t program : programs) {
        Bytes page(55, 0x40);
        page[0] = 0x00;    // bank
        page[1] = program; // program
        page[2] = 0x00;    // receive channel, set by the load
        page[21] = 0x00;   // a tone Part
        file.insert(file.end(), page.begin(), page.end());
    }
    file.insert(file.end(), 66 * programs.size(), 0x40);
    return file;
}

// A song with one note and no System Exclusive: no set-up.
inline Bytes songWithoutSetUp() {
    return {'M', 'T', 'h', 'd', 0,  0, 0,    6,  0,   0,  0,    1,  0, 96, 'M',  'T',  'r',
            'k', 0,   0,   0,   12, 0, 0x90, 60, 100, 96, 0x80, 60, 0, 0,  0xFF, 0x2F, 0};
}

struct TreeFile {
    std::string path; // relative to the tree
    Bytes bytes;
};

inline std::vector<TreeFile> setUpTreeFiles() {
    gs::PatchStore fretless = patchWith({{1, 0, 35}, {2, 0, 52}}, 0, 2);
    gs::PatchStore power = patchWith({{10, 0, 16}}, 3, 2);
    gs::PatchStore slap = patchWith({{3, 0, 36}}, 4, 2);
    return {
        {"Fretless Room.SCD", files::patchFileBytes(fretless)},
        {"My Songs/Power Hall.SYX", files::midiexBytes(power)},
        {"My Songs/Bässe/tief bass.MID", files::midiFileBytes(slap)},
        {"Sounds/strings pair.mps", multiPartSound({48, 80})},
        {"song only.mid", songWithoutSetUp()},
        {"broken.SCD", {1, 2, 3, 4, 5}},
        {"runaway.SYX",
         {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7, 0xF0, 0x41, 0x10}},
        {"readme.txt", {'h', 'i'}},
    };
}

inline void writeTreeFile(const std::string& root, const TreeFile& file) {
    const std::filesystem::path path = std::filesystem::path(root) / file.path;
    std::filesystem::create_directories(path.parent_path());
    // Written beside and renamed in, as a save is, so that a watcher sees it whole.
    const std::filesystem::path partial = path.parent_path() / ".partial";
    {
        std::ofstream out(partial, std::ios::binary);
        out.write(reinterpret_cast<const char*>(file.bytes.data()),
                  static_cast<std::streamsize>(file.bytes.size()));
    }
    std::filesystem::rename(partial, path);
}

inline void writeSetUpTree(const std::string& root) {
    for (const TreeFile& file : setUpTreeFiles()) {
        writeTreeFile(root, file);
    }
}

} // namespace library_test
