// The files SETUP installs and the loop that installs one table of them.
#pragma once

#include "setup/setup_dialogs.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace setup {

struct InstallFile {
    std::string_view description; // text 104 while the file is copied
    std::string_view sourceName;  // the compressed file on the disk
    std::string_view installedName;
};

// Into the installation directory.
inline constexpr std::array<InstallFile, 4> programFiles = {{
    {"ZANDOR.EXE (Zandor! Program)", "Zandor.Ex_", "Zandor.Exe"},
    {"ZANDOR.TXT (Zandor! ReadMe)", "Zandor.tx_", "Zandor.txt"},
    {"ORDER.TXT (Order Form)", "Order.tx_", "Order.txt"},
    {"ZANDOR-GS (Command-Line Tools)", "zandor-gs_", "zandor-gs"},
}};

// Into the system directory (system_dir.h).
inline constexpr std::array<InstallFile, 3> libraryFiles = {{
    {"KZQMIDI.DLL (Supplemental Resources)", "KZQMIDI.DL_", "KZQMIDI.DLL"},
    {"MIDILIB.DLL (MIDI I/O Module)", "MIDILib.DL_", "MIDILib.DLL"},
    {"CTL3D.DLL (3D Controls)", "CTL3D.DL_", "CTL3D.DLL"},
}};

// Files on the disk that SETUP uses as they are, before it can expand anything.
inline constexpr std::array<std::string_view, 2> uncompressedDiskFiles = {"SETUP.EXE",
                                                                          "ZanMeter.DLL"};

enum class InstallTarget { ProgramDirectory, SystemDirectory };

struct FileTable {
    InstallTarget target;
    std::span<const InstallFile> files;
    int meterOffset; // the meter's position before the table's first file
};

// In the order they are installed.
inline constexpr std::array<FileTable, 2> fileTables = {{
    {InstallTarget::ProgramDirectory, programFiles, 0},
    {InstallTarget::SystemDirectory, libraryFiles, static_cast<int>(programFiles.size())},
}};

// The meter's range: every file of both tables.
inline constexpr int meterSteps = static_cast<int>(programFiles.size() + libraryFiles.size());

enum class Verdict { Done, Retry, Cancel };

// What to do after VerInstallFile gave `result` for the file: a newer installed file is kept;
// a failure asks Retry or Cancel with its message; a version difference adds
// VIFF_FORCEINSTALL to installFlags and retries. A temporary file left in `destination` is
// deleted first.
Verdict judgeInstallResult(std::uint32_t result, const InstallFile& file,
                           const std::string& destination, const std::string& tmpFile,
                           unsigned& installFlags, SetupDialogs& dialogs);

// Installs every file of the table from sourceDir into destination, setting the meter to
// meterOffset + i + 1 after file i. False when the user cancelled.
bool installFileSet(SetupDialogs& dialogs, std::span<const InstallFile> table,
                    const std::string& destination, const std::string& sourceDir, int meterOffset);

// Every table in order into its target directory, the system directory made first when a new
// user has none; stops at the first table that is cancelled. False when the user cancelled.
bool installAllFiles(SetupDialogs& dialogs, const std::string& sourceDir,
                     const std::string& installDir, const std::string& systemDir);

} // namespace setup
