// The packed whole-patch send against the per-parameter one: both streams are played into
// a model of the module's GS memory, which must end in the same state.
#include "gs/gs_message.h"
#include "gs/packed_runs.h"
#include "gs/patch_engine.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <map>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;
using GsMemory = std::map<int, std::uint8_t>; // address (7 bits a byte) to data byte

int addressValue(std::uint8_t high, std::uint8_t middle, std::uint8_t low) {
    return (high << 14) | (middle << 7) | low;
}

// What goes on the wire, with the rule of the paced transmission: an entry of a run whose
// bytes equal its defaults is not sent, unless it is the reset or forced.
class WireRecorder final : public gs::Transmission {
public:
    void sendEditedEntry(const gs::EntryToSend& entry) override { record(entry); }
    void sendEntry(const gs::EntryToSend& entry, bool, bool isReset, bool force) override {
        if (isReset || force || !std::ranges::equal(entry.current, entry.defaults)) {
            record(entry);
        }
    }
    void runBegins(std::function<void()>) override {}
    void runEnds() override {}
    std::vector<Bytes> messages;

private:
    void record(const gs::EntryToSend& entry) {
        const auto message = gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
        messages.emplace_back(message.view().begin(), message.view().end());
    }
};

// The module's state after a GS reset: the default bytes of every entry the map knows.
GsMemory resetState() {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    GsMemory memory;
    gs::forEachInStreamOrder([&](int number, int block) {
        const gs::ParamEntry entry = gs::lookupParam(store, number, block);
        if (entry.size == 0 || !entry.isHead || number == gs::kParamGsReset) {
            return;
        }
        const int start = addressValue(entry.address.high, entry.address.middle, entry.address.low);
        for (int i = 0; i < entry.size; ++i) {
            memory[start + i] = entry.defaults[i];
        }
    });
    return memory;
}

// Plays a stream into the memory, checking each message's frame and checksum; a write to an
// address the module does not have fails the test.
GsMemory play(const std::vector<Bytes>& stream) {
    const GsMemory reset = resetState();
    GsMemory memory;
    for (const Bytes& m : stream) {
        EXPECT_GE(m.size(), gs::kMessageOverhead + 1);
        EXPECT_LE(m.size(), gs::kMaxMessageSize);
        EXPECT_EQ(Bytes(m.begin(), m.begin() + 5), (Bytes{0xF0, 0x41, 0x10, 0x42, 0x12}));
        EXPECT_EQ(m.back(), 0xF7);
        unsigned sum = 0;
        for (std::size_t i = 5; i + 1 < m.size(); ++i) {
            sum += m[i];
        }
        EXPECT_EQ(sum % 128, 0u) << "checksum";
        const int start = addressValue(m[5], m[6], m[7]);
        if (start == addressValue(0x40, 0x00, 0x7F)) {
            memory = reset;
            continue;
        }
        for (std::size_t i = 8; i + 2 < m.size(); ++i) {
            const int address = start + static_cast<int>(i - 8);
            EXPECT_TRUE(reset.contains(address)) << "a write to unknown address " << address;
            memory[address] = m[i];
        }
    }
    return memory;
}

// Which entries differ from their defaults.
enum class Pattern { None, All, EveryOther, EveryThird, Random };

struct PackCase {
    const char* name;
    Pattern pattern;
    unsigned seed;
};

void PrintTo(const PackCase& c, std::ostream* out) {
    *out << c.name;
}

void change(gs::PatchStore& store, Pattern pattern, unsigned seed) {
    std::mt19937 random(seed);
    int index = 0;
    gs::forEachInStreamOrder([&](int number, int block) {
        const gs::ParamEntry entry = gs::lookupParam(store, number, block);
        if (entry.size == 0 || !entry.isHead || number == gs::kParamGsReset) {
            return;
        }
        const int i = index++;
        const bool changed = pattern == Pattern::All ||
                             (pattern == Pattern::EveryOther && i % 2 == 0) ||
                             (pattern == Pattern::EveryThird && i % 3 == 1) ||
                             (pattern == Pattern::Random && random() % 4 == 0);
        if (!changed) {
            return;
        }
        for (int k = 0; k < entry.size; ++k) {
            const auto step = static_cast<std::uint8_t>(1 + random() % 127);
            entry.current[k] = static_cast<std::uint8_t>((entry.defaults[k] + step) & 0x7F);
        }
    });
}

std::vector<Bytes> send(gs::PatchStore& store, gs::PatchOp op) {
    WireRecorder wire;
    gs::PatchOpIo io;
    io.transmission = &wire;
    io.portHeld = true;
    gs::patchOp(store, op, gs::kAllParams, 0, io);
    return wire.messages;
}

class PackedSend : public ::testing::TestWithParam<PackCase> {};

TEST_P(PackedSend, LeavesTheModuleAsThePerParameterStreamDoes) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    change(store, GetParam().pattern, GetParam().seed);
    const auto perParameter = send(store, gs::PatchOp::SendChanged);
    const auto packed = send(store, gs::PatchOp::SendPacked);
    ASSERT_FALSE(packed.empty());
    EXPECT_EQ(packed.front(), perParameter.front()) << "the GS reset first";
    const GsMemory expected = play(perParameter);
    EXPECT_EQ(play(packed), expected);
    EXPECT_LE(packed.size(), perParameter.size());
}

INSTANTIATE_TEST_SUITE_P(Patches, PackedSend,
                         ::testing::Values(PackCase{"Untouched", Pattern::None, 1},
                                           PackCase{"AllChanged", Pattern::All, 2},
                                           PackCase{"EveryOtherEntry", Pattern::EveryOther, 3},
                                           PackCase{"EveryThirdEntry", Pattern::EveryThird, 4},
                                           PackCase{"RandomA", Pattern::Random, 5},
                                           PackCase{"RandomB", Pattern::Random, 6},
                                           PackCase{"RandomC", Pattern::Random, 7}),
                         [](const ::testing::TestParamInfo<PackCase>& info) {
                             return info.param.name;
                         });

TEST(PackedSendSize, AFullyEditedPatchTakesFewerThanTwoHundredMessages) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    change(store, Pattern::All, 9);
    EXPECT_EQ(send(store, gs::PatchOp::SendChanged).size(), 1u + 23 + 16 * 108);
    EXPECT_LT(send(store, gs::PatchOp::SendPacked).size(), 200u);
}

// Writing the rhythm mode resets other parameters of the Part in a real module, even with
// the value it already holds; the flat memory model above cannot see that.
struct SideEffectCase {
    const char* name;
    int before; // changed entries on both sides of an unchanged one with side effects
    int after;
    int block;
    Bytes unsentAddress;
};

void PrintTo(const SideEffectCase& c, std::ostream* out) {
    *out << c.name;
}

class PackedSideEffects : public ::testing::TestWithParam<SideEffectCase> {};

TEST_P(PackedSideEffects, AnUnchangedEntryThatActsOnOthersIsNotCarried) {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    for (int number : {GetParam().before, GetParam().after}) {
        const gs::ParamEntry entry = gs::lookupParam(store, number, GetParam().block);
        entry.current[0] = static_cast<std::uint8_t>((entry.defaults[0] + 1) & 0x7F);
    }
    const Bytes& skipped = GetParam().unsentAddress;
    const int address = addressValue(skipped[0], skipped[1], skipped[2]);
    for (const Bytes& m : send(store, gs::PatchOp::SendPacked)) {
        const int start = addressValue(m[5], m[6], m[7]);
        const int end = start + static_cast<int>(m.size() - gs::kMessageOverhead);
        EXPECT_FALSE(start <= address && address < end);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Entries, PackedSideEffects,
    ::testing::Values(SideEffectCase{"RhythmModeOfPart4", 70, 72, 3, {0x40, 0x13, 0x15}},
                      SideEffectCase{"RhythmModeOfPart10", 70, 72, 0, {0x40, 0x10, 0x15}}),
    [](const ::testing::TestParamInfo<SideEffectCase>& info) { return info.param.name; });

} // namespace
