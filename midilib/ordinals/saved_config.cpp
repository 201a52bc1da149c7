/*
 * Keeps the chosen MIDI ports in the INI file and looks up the capture port's settings. The port
 * choice travels as one group of keys: reading turns it into a PortNames, and writing first reads
 * it back to see whether anything differs. The capture settings are only read, with the
 * environment taking precedence over the file.
 */
#include "ordinals/saved_config.h"

#include "platform/profile.h"

#include <cstdlib>
#include <optional>
#include <vector>

namespace midilib {

namespace {

constexpr const char* kFile = "MIDILib.INI";
constexpr const char* kSection = "MIDI Lib";
constexpr const char* kPortsKey = "Ports";
constexpr const char* kInputKey = "In";
constexpr const char* kCaptureKey = "CaptureFile";
constexpr const char* kCaptureVariable = "ZANDOR_MIDI_CAPTURE";
constexpr const char* kCaptureAtOnceKey = "CaptureAtOnce";
constexpr const char* kCaptureAtOnceVariable = "ZANDOR_MIDI_CAPTURE_AT_ONCE";

std::string outputKey(std::size_t index) {
    return "Out" + std::to_string(index + 1);
}

std::string readKey(const std::string& key) {
    char buffer[1024] = {};
    GetPrivateProfileString(kSection, key.c_str(), "", buffer, sizeof buffer, kFile);
    return buffer;
}

// Ports, Out1 to Out16 and In: one choice, read and written as one.
std::vector<std::string> choiceKeys() {
    // readSavedPortNames relies on this order: Ports at index 0, Out1 to Out16 at 1 to 16, In
    // last.
    std::vector<std::string> keys{kPortsKey};
    for (std::size_t i = 0; i < kMaxOutputPorts; ++i) {
        keys.push_back(outputKey(i));
    }
    keys.emplace_back(kInputKey);
    return keys;
}

std::optional<std::string> unlessEmpty(const std::string& value) {
    return value.empty() ? std::nullopt : std::optional(value);
}

} // namespace

PortNames readSavedPortNames() {
    const auto values = GetPrivateProfileKeys(kSection, choiceKeys(), kFile);
    PortNames names;
    names.config = values.front().value_or("");
    // The list ends at the first empty key: with Out1, Out2 and Out4 set, only two outputs are
    // read.
    for (std::size_t i = 0; i < kMaxOutputPorts && values[1 + i].value_or("") != ""; ++i) {
        names.outputs.push_back(*values[1 + i]);
    }
    names.input = values.back().value_or("");
    return names;
}

// The whole set is written, not its changed keys alone: another program may have written
// its own set since it was read here.
bool writeSavedPortNames(const PortNames& names) {
    const PortNames before = readSavedPortNames();
    if (names.config == before.config && names.outputs == before.outputs &&
        names.input == before.input) {
        return true;
    }
    ProfileKeyValues values{{kPortsKey, unlessEmpty(names.config)}};
    // All sixteen keys are listed, so that going from three outputs to one leaves no old name in
    // Out2 and Out3.
    for (std::size_t i = 0; i < kMaxOutputPorts; ++i) {
        values.emplace_back(outputKey(i), i < names.outputs.size() ? unlessEmpty(names.outputs[i])
                                                                   : std::nullopt);
    }
    values.emplace_back(kInputKey, unlessEmpty(names.input));
    return WritePrivateProfileKeys(kSection, values, kFile) != FALSE;
}

std::string captureFilePath() {
    // A variable that is set but empty counts as unset.
    if (const char* path = std::getenv(kCaptureVariable); path != nullptr && *path != '\0') {
        return path;
    }
    return readKey(kCaptureKey);
}

bool captureAppliesAtOnce() {
    if (const char* value = std::getenv(kCaptureAtOnceVariable);
        value != nullptr && *value != '\0') {
        // Any non-empty value decides alone: "0" here overrides a "1" in the file.
        return std::string(value) == "1";
    }
    return readKey(kCaptureAtOnceKey) == "1";
}

} // namespace midilib
