/*
 * Moves settings between the two INI files and frameState(), a reader and a writer for each group
 * except the start-up fanfare, which is only read. All access goes through readValue and
 * writeValue, which name file and section on every call, so no setting is remembered here between
 * calls. A reader replaces what the frame state held and falls back on a default when the key is
 * missing; a writer stores the frame state as it stands and shows message 1024 on failure.
 * szProgramDir must be set before readDirectories runs, because it is the default there.
 */
#include "configuration.h"

#include "dialog_services.h"
#include "frame/base/frame_state.h"
#include "gs/module_timing.h"
#include "platform/profile.h"

#include <optional>
#include <string>

namespace frame {
namespace {

constexpr const char* kProgramFile = "KZQMIDI.INI";
constexpr const char* kProgramSection = "Zandor!";
constexpr const char* kLibraryFile = "MIDILib.INI";
constexpr const char* kLibrarySection = "MIDI Lib";
constexpr UINT kCannotWriteIni = 1024;
constexpr int kFanfareBuffer = 8;
constexpr int kTimingBuffer = 16;

// bufferSize counts the terminating NUL, so the result holds at most bufferSize - 1 characters and
// a longer value is cut there without an error.
std::string readValue(const char* section, const char* key, const std::string& defaultValue,
                      int bufferSize, const char* file) {
    std::string buffer(static_cast<std::size_t>(bufferSize), '\0');
    const int length = GetPrivateProfileString(section, key, defaultValue.c_str(), buffer.data(),
                                               bufferSize, file);
    // The returned length leaves out the NUL, so this drops the unused zeros; without it a
    // comparison such as == "1" would fail on the padding.
    buffer.resize(static_cast<std::size_t>(length));
    return buffer;
}

bool writeValue(const char* section, const char* key, const std::string& value, const char* file) {
    return WritePrivateProfileString(section, key, value.c_str(), file) != FALSE;
}

// Ties a kind's name to the member that holds its directory, so that reading and writing run over
// the same table and cannot disagree about a key.
struct DirectoryKey {
    const char* kind;
    std::string FileDirectories::*directory;
};

// The keys are "Dir" and the kind's name, in this order.
constexpr DirectoryKey kDirectoryKeys[] = {
    {"SCD", &FileDirectories::szDirSCD},
    {"MPS", &FileDirectories::szDirMPS},
    {"MID", &FileDirectories::szDirMID},
};

std::string directoryKey(const DirectoryKey& row) {
    return std::string("Dir") + row.kind;
}

// Empty when gs::parsePause does not accept the text; a missing key reaches it as an empty text.
std::optional<int> readPause(const char* key) {
    return gs::parsePause(readValue(kProgramSection, key, "", kTimingBuffer, kProgramFile));
}

} // namespace

// Only the input starts out empty when its key is missing; both outputs fall back on the mapper.
void readPortNames() {
    frameState().szPortInThru =
        readValue(kProgramSection, "InThru", "", kPortNameBuffer, kProgramFile);
    frameState().szPortOutSysEx = readValue(kProgramSection, "OutSysEx", "Microsoft MIDI Mapper",
                                            kPortNameBuffer, kProgramFile);
    frameState().szPortOutThru = readValue(kProgramSection, "OutThru", "Microsoft MIDI Mapper",
                                           kPortNameBuffer, kProgramFile);
}

void writePortNames() {
    bool written = writeValue(kProgramSection, "InThru", frameState().szPortInThru, kProgramFile);
    // The write stands to the left of && so that it runs even when an earlier one failed; with
    // written first, the short circuit would skip it.
    written = writeValue(kProgramSection, "OutSysEx", frameState().szPortOutSysEx, kProgramFile) &&
              written;
    written =
        writeValue(kProgramSection, "OutThru", frameState().szPortOutThru, kProgramFile) && written;
    if (!written) {
        showMessage(MessageKind::Error, kCannotWriteIni);
    }
}

void readStartUpFanfare() {
    // Compared with "0" rather than "1", so an empty or unexpected value keeps the fanfare.
    frameState().startUpFanfare =
        readValue(kProgramSection, "Fanfare", "1", kFanfareBuffer, kProgramFile) != "0";
}

void readDirectories() {
    for (const DirectoryKey& row : kDirectoryKeys) {
        // The member access binds tighter than .*, so row.directory is taken first and then
        // applied to fileDirectories. The texts are stored as read; whether the directories are
        // usable is for checkDirectories to decide.
        frameState().fileDirectories.*row.directory =
            readValue(kProgramSection, directoryKey(row).c_str(), frameState().szProgramDir,
                      kDirectoryBuffer, kProgramFile);
    }
}

void writeDirectories() {
    for (const DirectoryKey& row : kDirectoryKeys) {
        // The loop goes on after a failure, so one bad directory does not keep the others from
        // being saved, and up to three messages can appear.
        if (!writeValue(kProgramSection, directoryKey(row).c_str(),
                        frameState().fileDirectories.*row.directory, kProgramFile)) {
            showMessage(MessageKind::Error, kCannotWriteIni);
        }
    }
}

void readPackedSend() {
    frameState().packedSend = readValue(kProgramSection, "PackedSend", "0", 2, kProgramFile) == "1";
}

void writePackedSend() {
    if (!writeValue(kProgramSection, "PackedSend", frameState().packedSend ? "1" : "0",
                    kProgramFile)) {
        showMessage(MessageKind::Error, kCannotWriteIni);
    }
}

// Sets timingProfile and moduleTiming together on both ways out, so that the chosen row and the
// pauses in force agree.
void readModuleTiming() {
    const std::string key = readValue(kProgramSection, "ModuleTiming", gs::kTimingProfiles[0].key,
                                      kTimingBuffer, kProgramFile);
    // An unknown key ends at row 0, the same row whose key is the default for a missing entry.
    const std::size_t profile = gs::findTimingProfile(key).value_or(0);
    gs::ModuleTiming timing = gs::kTimingProfiles[profile].timing;
    if (profile == gs::kCustomProfile) {
        const auto pause = readPause("PauseMs");
        const auto resetPause = readPause("ResetPauseMs");
        // Both pauses must be good or neither counts: with PauseMs=40 and ResetPauseMs=2000 the 40
        // is dropped too, and the first profile is used whole.
        if (!pause || !resetPause) {
            frameState().timingProfile = 0;
            frameState().moduleTiming = gs::kTimingProfiles[0].timing;
            return;
        }
        timing = {*pause, *resetPause};
    }
    frameState().timingProfile = profile;
    frameState().moduleTiming = timing;
}

// The pauses are written for every profile, though readModuleTiming looks at them for the custom
// one only. timingProfile indexes the table directly here, so it must be a valid row.
void writeModuleTiming() {
    const gs::ModuleTiming& timing = frameState().moduleTiming;
    bool written = writeValue(kProgramSection, "ModuleTiming",
                              gs::kTimingProfiles[frameState().timingProfile].key, kProgramFile);
    written =
        writeValue(kProgramSection, "PauseMs", std::to_string(timing.pauseMs), kProgramFile) &&
        written;
    written = writeValue(kProgramSection, "ResetPauseMs", std::to_string(timing.resetPauseMs),
                         kProgramFile) &&
              written;
    if (!written) {
        showMessage(MessageKind::Error, kCannotWriteIni);
    }
}

void readVerifyAfterSend() {
    frameState().verifyAfterSend =
        readValue(kProgramSection, "VerifyAfterSend", "0", 2, kProgramFile) == "1";
}

void writeVerifyAfterSend() {
    if (!writeValue(kProgramSection, "VerifyAfterSend", frameState().verifyAfterSend ? "1" : "0",
                    kProgramFile)) {
        showMessage(MessageKind::Error, kCannotWriteIni);
    }
}

void readMidiLibConfig() {
    frameState().szMidiLibConfig =
        readValue(kLibrarySection, "Config", "D0,65535", kMidiLibConfigBuffer, kLibraryFile);
}

void writeMidiLibConfig() {
    if (!writeValue(kLibrarySection, "Config", frameState().szMidiLibConfig, kLibraryFile)) {
        showMessage(MessageKind::Error, kCannotWriteIni);
    }
}

} // namespace frame
