/*
 * Keeps the port names in an INI section and looks up the capture settings, which the environment
 * can override. Reading and writing share the same key names, and an absent key and an empty value
 * both read as an empty string. Saving first reads the stored names back, so that each key can be
 * compared with its old value.
 */
#include "ordinals/saved_config.h"

#include "platform/profile.h"

#include <cstdlib>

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

// Keys count from 1: index 0 gives "Out1".
std::string outputKey(std::size_t index) {
    return "Out" + std::to_string(index + 1);
}

std::string readKey(const std::string& key) {
    char buffer[1024] = {};
    GetPrivateProfileString(kSection, key.c_str(), "", buffer, sizeof buffer, kFile);
    return buffer;
}

bool writeKey(const std::string& key, const std::string& value, const std::string& before) {
    if (value == before) {
        return true;
    }
    // A null value deletes the key, so an empty name leaves no entry behind.
    return WritePrivateProfileString(kSection, key.c_str(), value.empty() ? nullptr : value.c_str(),
                                     kFile) != FALSE;
}

} // namespace

PortNames readSavedPortNames() {
    PortNames names;
    names.config = readKey(kPortsKey);
    for (std::size_t i = 0; i < kMaxOutputPorts; ++i) {
        std::string name = readKey(outputKey(i));
        // The first gap ends the list: with Out1 and Out3 but no Out2, only Out1 is read.
        if (name.empty()) {
            break;
        }
        names.outputs.push_back(std::move(name));
    }
    names.input = readKey(kInputKey);
    return names;
}

bool writeSavedPortNames(const PortNames& names) {
    const PortNames before = readSavedPortNames();
    bool ok = writeKey(kPortsKey, names.config, before.config);
    for (std::size_t i = 0; i < kMaxOutputPorts; ++i) {
        // Positions past the end count as empty, so going from three outputs to one removes Out2
        // and Out3.
        const std::string value = i < names.outputs.size() ? names.outputs[i] : "";
        const std::string old = i < before.outputs.size() ? before.outputs[i] : "";
        // The write stands before `&& ok`, so one failure doesn't skip the remaining keys.
        ok = writeKey(outputKey(i), value, old) && ok;
    }
    return writeKey(kInputKey, names.input, before.input) && ok;
}

std::string captureFilePath() {
    if (const char* path = std::getenv(kCaptureVariable); path != nullptr && *path != '\0') {
        return path;
    }
    return readKey(kCaptureKey);
}

bool captureAppliesAtOnce() {
    if (const char* value = std::getenv(kCaptureAtOnceVariable);
        value != nullptr && *value != '\0') {
        // A non-empty variable decides alone: "0" gives false even when the key holds "1".
        return std::string(value) == "1";
    }
    return readKey(kCaptureAtOnceKey) == "1";
}

} // namespace midilib
