// A GS module on the JACK test server: it answers every data request for device 10 from
// its memory image, in data sets of at most 64 bytes, and can be told to keep quiet about
// one block, to spoil the checksum of one, or to send unrelated messages first.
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

    midilib::test::JackPeer peer_;
    std::mutex mutex_;
    std::map<std::uint32_t, std::uint8_t> memory_;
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
