// ports, send and read: the patch to and from a module through the MIDI library, paced as
// the editor paces it, with the editor's patch engine and read blocks.
#include "cli_support.h"
#include "commands.h"
#include "files/midi_export.h"
#include "files/patch_argument.h"
#include "files/patch_file.h"
#include "gs/gs_message.h"
#include "gs/module_image.h"
#include "gs/packed_runs.h"
#include "gs/patch_engine.h"
#include "module_port.h"

#include <algorithm>
#include <iostream>
#include <thread>

namespace cli {
namespace {

// The time for a whole block, counted from its request; it is not extended as single answers come
// in.
constexpr std::chrono::milliseconds kBlockAnswerTime{1000};

struct Options {
    std::vector<std::string> files;
    std::string port;
    std::string input;
    bool packed = false;
    std::string fault; // empty when the arguments were understood
};

// Sorts the arguments into files and options in a single pass. An option the command does not
// take, such as --input for send, fails its own test and falls through to the "--" branch, where
// it becomes the fault. Checking the number of files is left to the caller.
Options readOptions(Arguments arguments, bool takesInput, bool takesPacked) {
    Options options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // False for the last argument, so a closing --port without a name is reported instead of
        // reading past the end. With a name, ++i steps over it, so it is not taken for a file.
        const bool hasValue = i + 1 < arguments.size();
        if (argument == "--port" && hasValue) {
            options.port = arguments[++i];
        } else if (argument == "--input" && takesInput && hasValue) {
            options.input = arguments[++i];
        } else if (argument == "--packed" && takesPacked) {
            options.packed = true;
        } else if (argument.starts_with("--")) {
            options.fault = "unknown option, or one without its value: " + argument;
        } else {
            options.files.push_back(argument);
        }
    }
    return options;
}

// The editor's transmission, to the engine's port: a data set per entry, skipped when
// unchanged unless it is the reset or a packed run, with the module's pauses.
class EngineTransmission final : public gs::Transmission {
public:
    // Keeps a reference to the engine, which therefore has to outlive it. total is the number of
    // messages expected and serves the progress line alone.
    EngineTransmission(midilib::Engine& engine, int total) : engine_(engine), total_(total) {}

    void sendEditedEntry(const gs::EntryToSend& entry) override { send(entry, false); }
    void sendEntry(const gs::EntryToSend& entry, bool, bool isReset, bool force) override {
        if (isReset || force || !std::ranges::equal(entry.current, entry.defaults)) {
            send(entry, isReset);
        }
    }
    void runBegins(std::function<void()>) override {}
    void runEnds() override {}
    bool failed() const { return failed_; }

private:
    void send(const gs::EntryToSend& entry, bool isReset) {
        // The sending methods return nothing, so a failure is remembered instead: entries that
        // follow it are passed over, and sendCommand asks failed() once patchOp is done.
        if (failed_) {
            return;
        }
        const auto message = gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
        const std::vector<std::uint8_t> bytes(message.view().begin(), message.view().end());
        if (!sendPaced(engine_, bytes, isReset ? pauses_.afterReset : pauses_.afterDataSet)) {
            failed_ = true;
            return;
        }
        ++sent_;
        // The carriage return writes each count over the one before. The line is ended when sent_
        // reaches total_, so it relies on countMessages agreeing with the number of entries that
        // get sent.
        std::cerr << "\rzandor-gs: sent " << sent_ << " of " << total_ << " messages"
                  << (sent_ == total_ ? "\n" : "") << std::flush;
    }

    midilib::Engine& engine_;
    ModulePauses pauses_;
    int total_;
    int sent_ = 0;
    bool failed_ = false;
};

// Packed, the count is one for the reset plus one per run, so 4 runs make 5 messages.
int countMessages(gs::PatchStore& patch, bool packed) {
    return packed ? 1 + static_cast<int>(gs::packedRuns(patch).size())
                  : static_cast<int>(files::setUpMessages(patch).size());
}

// The answers to one block's request, until the block is whole or the time is up.
bool readBlock(midilib::Engine& engine, const gs::ReadBlock& block, std::uint8_t deviceId,
               gs::ModuleImage& image) {
    // Drops what was received before the request, such as a late answer to an earlier block, so
    // that it does not reach the progress of this one.
    while (engine.takeReceived()) {
    }
    if (!engine.sendSysEx(gs::buildDataRequest(deviceId, block.address, block.size))) {
        return false;
    }
    gs::BlockProgress progress(block);
    const auto deadline = std::chrono::steady_clock::now() + kBlockAnswerTime;
    while (!progress.complete() && std::chrono::steady_clock::now() < deadline) {
        if (const auto message = engine.takeReceived()) {
            progress.take(gs::readDataSet(*message, deviceId), image);
        } else {
            // Sleeps when nothing is waiting, so answers that come in a burst are taken one after
            // another without a pause.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
    return progress.complete();
}

} // namespace

// Prints one port per line, direction and name parted by a tab; the names are the ones --port and
// --input are matched against.
int portsCommand(Arguments arguments) {
    if (!arguments.empty()) {
        return badUse("ports takes no arguments", "zandor-gs ports");
    }
    midilib::Engine engine = makeEngine();
    const midilib::PortListing listing = engine.listPorts();
    for (const std::string& name : listing.outputs) {
        std::cout << "out\t" << name << '\n';
    }
    for (const std::string& name : listing.inputs) {
        std::cout << "in\t" << name << '\n';
    }
    return kExitSuccess;
}

int sendCommand(Arguments arguments) {
    constexpr const char* kUsage = "zandor-gs send FILE [--port NAME] [--packed]";
    const Options options = readOptions(arguments, false, true);
    if (!options.fault.empty() || options.files.size() != 1) {
        return badUse(options.fault.empty() ? "send takes one FILE" : options.fault, kUsage);
    }
    gs::PatchStore patch;
    if (!readPatch(options.files[0], patch)) {
        return kExitFailure;
    }
    midilib::Engine engine = makeEngine();
    if (!openPorts(engine, options.port, "")) {
        return kExitFailure;
    }
    EngineTransmission transmission(engine, countMessages(patch, options.packed));
    gs::PatchOpIo io;
    io.transmission = &transmission;
    io.portHeld = true;
    gs::patchOp(patch, options.packed ? gs::PatchOp::SendPacked : gs::PatchOp::SendChanged,
                gs::kAllParams, 0, io);
    const bool failed = transmission.failed();
    const std::string error = failed ? engine.errors().take().text : "";
    engine.shutdown();
    return failed ? fail(options.port.empty() ? "MIDI" : options.port, error) : kExitSuccess;
}

int readCommand(Arguments arguments) {
    constexpr const char* kUsage = "zandor-gs read OUT [--port NAME] [--input NAME]";
    const Options options = readOptions(arguments, true, false);
    if (!options.fault.empty() || options.files.size() != 1) {
        return badUse(options.fault.empty() ? "read takes one OUT" : options.fault, kUsage);
    }
    gs::PatchStore patch;
    // The default patch supplies the device ID for the requests and the values that the module's
    // image is laid over.
    files::defaultPatch(patch);
    midilib::Engine engine = makeEngine();
    if (!openPorts(engine, options.port, options.input)) {
        return kExitFailure;
    }
    gs::ModuleImage image;
    const auto& blocks = gs::patchReadBlocks();
    for (std::size_t i = 0; i < blocks.size(); ++i) {
        // The first block that stays incomplete ends the command before writeOutput, so an
        // existing OUT keeps its contents.
        if (!readBlock(engine, blocks[i], patch.deviceId, image)) {
            engine.shutdown();
            std::cerr << '\n';
            return fail(options.port.empty() ? "MIDI" : options.port,
                        "the module did not answer for " + gs::describeBlock(blocks[i]));
        }
        std::cerr << "\rzandor-gs: read " << i + 1 << " of " << blocks.size() << " blocks"
                  << (i + 1 == blocks.size() ? "\n" : "") << std::flush;
    }
    engine.shutdown();
    gs::applyModuleImage(patch, image);
    // No file was read, so the list of inputs is empty and an existing OUT is replaced.
    return writeOutput(options.files[0], files::patchFileBytes(patch), {}) ? kExitSuccess
                                                                           : kExitFailure;
}

} // namespace cli
