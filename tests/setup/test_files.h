// Temporary folders, folder listings, whole-file reads and writes, outside commands and a recording
// SetupDialogs for the installer's tests.
#pragma once

#include "setup/setup_dialogs.h"
#include "setup/version_record.h"

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace setup_test {

using Bytes = std::vector<std::uint8_t>;

class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    std::string operator/(const std::string& name) const { return (path_ / name).string(); }

private:
    std::filesystem::path path_;
};

// The names of the files in the folder, sorted.
std::vector<std::string> names(const std::filesystem::path& dir);

void writeFile(const std::filesystem::path& path, const Bytes& bytes);
Bytes readFile(const std::filesystem::path& path);
Bytes randomBytes(std::size_t size, unsigned seed);
Bytes textBytes(const std::string& text);

// The version record as cmake/ZandorVersionRecord.cmake writes it.
Bytes versionRecord(const setup::FileVersion& version);

// Runs the program with the arguments (no shell), stdin and stdout optionally from and to
// files; returns its exit status, -1 when it did not exit normally.
int runCommand(const std::vector<std::string>& argv, const std::optional<std::string>& input = {},
               const std::optional<std::string>& output = {});

// Compresses the file with mscompress; returns the bytes of the "_" file it writes.
Bytes mscompress(const std::filesystem::path& file);

// Puts the bytes on a distribution disk folder, compressed, as sourceName.
void putOnDisk(const std::filesystem::path& disk, const std::string& sourceName,
               const Bytes& bytes);

struct ShownMessage {
    int number;
    setup::MessageStyle style;
    std::vector<std::string> arguments;
    std::string text;
};

// Records what the core shows; answers every message box through `answer`.
class RecordingDialogs : public setup::SetupDialogs {
public:
    std::function<setup::Answer(const ShownMessage&)> answer = [](const ShownMessage&) {
        return setup::Answer::Cancel;
    };
    std::function<bool()> cancel = [] { return false; };
    std::vector<ShownMessage> messages;
    std::vector<std::string> debugTexts;
    std::vector<std::string> descriptions;
    std::vector<int> meterPositions;
    int pumps = 0;

    setup::Answer setupMessage(int number, setup::MessageStyle style,
                               std::span<const std::string> arguments) override;
    void showDebugText(const std::string& text) override { debugTexts.push_back(text); }
    void dispatchPendingMessages() override { ++pumps; }
    bool cancelConfirmed() override { return cancel(); }
    void showFileDescription(std::string_view description) override {
        descriptions.emplace_back(description);
    }
    void setMeterPosition(int stepsDone) override { meterPositions.push_back(stepsDone); }
};

} // namespace setup_test
