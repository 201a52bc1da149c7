// Reading a whole patch back: the requests Read from Module makes, through the library's
// System Exclusive port, answered by a GS module on the JACK server that sends at cable
// speed, and by the built-in synthesizer. Prints the time of each whole read (target: under
// 3 s). Runs when JACK_DEFAULT_SERVER names a running server (bench/run.sh starts one).
#include "core/synth_source.h"
#include "gs/data_request.h"
#include "gs/module_image.h"
#include "jack_peer.h"
#include "jack_rig.h"
#include "module_peer.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kReads = 5;

// The read the editor makes: block after block, each awaited whole. Returns the seconds the
// whole read took, or a negative number when a block did not come within a second.
double readWholePatch(midilib::Engine& engine) {
    const auto start = Clock::now();
    gs::ModuleImage image;
    for (const gs::ReadBlock& block : gs::patchReadBlocks()) {
        gs::BlockProgress progress(block);
        const auto request = gs::buildDataRequest(0x10, block.address, block.size);
        if (!engine.sendSysEx(request)) {
            return -1;
        }
        const auto asked = Clock::now();
        while (!progress.complete()) {
            if (Clock::now() - asked > std::chrono::seconds(1)) {
                return -1;
            }
            if (auto message = engine.takeReceived()) {
                progress.take(gs::readDataSet(*message, 0x10), image);
            } else {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }
    }
    return std::chrono::duration<double>(Clock::now() - start).count();
}

void report(const char* what, std::vector<double> seconds) {
    std::sort(seconds.begin(), seconds.end());
    if (seconds.empty() || seconds.front() < 0) {
        std::printf("%s: a block did not answer\n", what);
        return;
    }
    std::printf("%s: %zu blocks, median %.1f ms, max %.1f ms over %d reads (target < 3000 ms)\n",
                what, gs::patchReadBlocks().size(), seconds[seconds.size() / 2] * 1e3,
                seconds.back() * 1e3, kReads);
}

void fromJackModule() {
    midi::test::ModulePeer module(midilib::test::uniqueName("bench-module"));
    module.paceAsCable();
    gs::PatchStore patch;
    gs::initPatchDefaults(patch);
    module.holdPatch(patch);
    midilib::test::JackRig rig;
    rig.choose({module.inputName()}, module.outputName());
    if (!rig.open()) {
        std::printf("module on JACK: the ports cannot be opened\n");
        return;
    }
    std::vector<double> seconds;
    for (int i = 0; i < kReads; ++i) {
        seconds.push_back(readWholePatch(rig.engine));
    }
    report("module on JACK at cable speed", seconds);
}

void fromBuiltInSynth() {
    midilib::PortCatalog catalog;
    catalog.addSource(std::make_unique<midilib::SynthSource>([] {
        gssynth::GsSynthConfig config;
        config.audioOutput = "none";
        return config;
    }));
    midilib::Engine engine(std::move(catalog));
    if (!engine.applyConfig("D0,65535", {}) || !engine.open({})) {
        std::printf("built-in synthesizer: %s\n", engine.errors().peek().text.c_str());
        return;
    }
    std::vector<double> seconds;
    for (int i = 0; i < kReads; ++i) {
        seconds.push_back(readWholePatch(engine));
    }
    report("built-in synthesizer", seconds);
}

} // namespace

int main() {
    fromBuiltInSynth();
    if (std::getenv("JACK_DEFAULT_SERVER") != nullptr) {
        fromJackModule();
    }
    return 0;
}
