// A GS module on the JACK test server: it answers every data request for device 10 from
// its memory image, in data sets of at most 64 bytes, and can be told to keep quiet about
// one block, to spoil the checksum of one, or to send unrelated messages first. The data
// sets it takes go into its memory, the GS reset brings back the image it resets to, and it
// can be told to drop every n-th data set, as a busy cable would.
#pragma once

#include "gs/patch_store.h"
#include "jack_peer.h"

#include <atomic>
#include <chrono>
#include <cstdint>
#include <deque>
#include <map>
#include <mutex>
#include <optional>
#include <set>
#include <thread>
#include <vector>

namespace midi::test {

class ModulePeer {
public:
    explicit ModulePeer(const std::string& name);
    ~ModulePeer();

    std::string inputName() const { return peer_.inputName(); }
    std::string outputName() const { return peer_.outputName(); }

    // Every entry of the patch at its address, as the module would hold it.
    void holdPatch(gs::PatchStore& patch);
    // The memory the GS reset gives; without one the reset changes nothing.
    void resetsTo(gs::PatchStore& patch);
    // From now on every n-th data set other than the GS reset is lost; 0 loses none.
    void dropEvery(std::size_t n);
    // The data sets lost, as they came in.
    std::vector<std::vector<std::uint8_t>> dropped();
    // Everything that came in, with its time of arrival.
    std::vector<midilib::test::Received> arrivals() { return peer_.received(); }
    void silentAt(std::uint32_t requestAddress);
    void spoilAt(std::uint32_t requestAddress);
    void clearFaults();
    // Sent before each answer: input the reader must pass over.
    // Answers leave no faster than a 31250-baud cable carries them (320 us a byte).
    void paceAsCable();
    void sendBeforeEachAnswer(std::vector<std::vector<std::uint8_t>> messages);
    std::size_t requestCount();
    // Data sets that came in: the editor sends none while it reads.
    std::size_t dataSetCount();

private:
    void run();
    void answer(const std::vector<std::uint8_t>& request);
    void take(const std::vector<std::uint8_t>& dataSet);
    static std::map<std::uint32_t, std::uint8_t> imageOf(gs::PatchStore& patch);

    midilib::test::JackPeer peer_;
    std::mutex mutex_;
    std::map<std::uint32_t, std::uint8_t> memory_;
    std::optional<std::map<std::uint32_t, std::uint8_t>> resetMemory_;
    std::size_t dropEvery_ = 0;
    std::size_t sinceDrop_ = 0;
    std::vector<std::vector<std::uint8_t>> dropped_;
    std::set<std::uint32_t> silent_;
    std::set<std::uint32_t> spoiled_;
    std::vector<std::vector<std::uint8_t>> noise_;
    // Given to JACK a few at a time, as its buffer of a cycle holds no more.
    std::deque<std::vector<std::uint8_t>> pending_;
    bool cable_ = false;
    std::chrono::steady_clock::time_point wireFree_{};
    std::optional<std::chrono::steady_clock::time_point> frontArrives_;
    std::size_t requests_ = 0;
    std::size_t dataSets_ = 0;
    std::atomic<bool> stop_ = false;
    std::thread thread_;
};

} // namespace midi::test
