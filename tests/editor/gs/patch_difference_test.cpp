/*
 * Compares two patch stores entry by entry and proves that sending just the differing entries
 * turns one into the other. The first test makes two known edits and checks the keys, names and
 * values that come back. The second fills two stores at random, lets a recording transmission
 * collect the messages, and feeds these to the data set receiver working on a copy of the first
 * store. Sender and receiver are thus checked against each other, and the comparison itself
 * decides at the end whether anything is left over.
 */
#include "gs/data_set_receiver.h"
#include "gs/gs_message.h"
#include "gs/param_numbers.h"
#include "gs/patch_difference.h"

#include <gtest/gtest.h>
#include <random>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

// Keeps what a module would be sent, whole messages in order.
class RecordingTransmission final : public gs::Transmission {
public:
    void sendEditedEntry(const gs::EntryToSend&) override { ADD_FAILURE() << "no edits"; }
    // The force flag matters because the target may hold a default where the module holds an
    // edited value; a sender that skips defaults would leave the old value standing.
    void sendEntry(const gs::EntryToSend& entry, bool, bool isReset, bool force) override {
        EXPECT_FALSE(isReset);
        EXPECT_TRUE(force) << "a difference goes out even where it equals its default";
        const auto message = gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
        sent.emplace_back(message.view().begin(), message.view().end());
    }
    void runBegins(std::function<void()>) override {}
    void runEnds() override {}
    std::vector<Bytes> sent;
};

gs::PatchStore defaultPatch() {
    gs::PatchStore store;
    gs::initPatchDefaults(store);
    return store;
}

// Writes through the view that lookupParam returns, so the store itself changes. Just the first
// byte is set; a longer entry would keep its other bytes.
void setValue(gs::PatchStore& store, int number, int block, std::uint8_t value) {
    gs::lookupParam(store, number, block).current[0] = value;
}

constexpr int kReverbSend = 83;
constexpr int kMasterVolume = 2;

TEST(PatchDifference, NamesEachDifferingEntryOnceInStreamOrderWithItsValue) {
    const gs::PatchStore from = defaultPatch();
    gs::PatchStore to = from;
    // The entry that comes later in the stream is edited first, so keys returned in order of
    // editing would fail the checks below.
    setValue(to, kReverbSend, 3, 80); // block 3 is Part 3
    setValue(to, kMasterVolume, 0, 100);

    const std::vector<gs::EntryKey> keys = gs::differingEntries(from, to);
    ASSERT_EQ(keys.size(), 2u);
    EXPECT_EQ(keys[0].number, kMasterVolume);
    EXPECT_EQ(keys[1].number, kReverbSend);
    EXPECT_EQ(keys[1].block, 3);

    const gs::EntryWords part = gs::describeEntry(to, keys[1]);
    EXPECT_EQ(part.name, "Part 3 Reverb Send");
    EXPECT_EQ(part.value, "80");
    EXPECT_EQ(gs::describeEntry(from, keys[1]).value, "40");
    EXPECT_EQ(gs::describeEntry(to, keys[0]).name, "Master Volume");
    EXPECT_TRUE(gs::differingEntries(to, to).empty());
}

// Whatever the two patches, the messages sent by differences bring a module that holds the
// first to hold the second, and nothing is sent for an entry that is already right.
TEST(PatchDifference, SendingTheDifferencesTurnsOnePatchIntoTheOther) {
    std::mt19937 random(7);
    for (int round = 0; round < 20; ++round) {
        gs::PatchStore from = defaultPatch();
        gs::PatchStore to = defaultPatch();
        for (gs::PatchStore* store : {&from, &to}) {
            for (int change = 0; change < 30; ++change) {
                const auto& keys = gs::entriesInStreamOrder();
                // The index runs from 1 to size - 1, which leaves out the GS reset at the head of
                // the stream.
                const gs::EntryKey key = keys[1 + random() % (keys.size() - 1)];
                for (std::uint8_t& byte : gs::lookupParam(*store, key.number, key.block).current) {
                    // The remainder keeps the byte within 0 to 127, as a data byte of a System
                    // Exclusive message must be.
                    byte = static_cast<std::uint8_t>(random() % 128);
                }
            }
        }
        RecordingTransmission transmission;
        const int count = gs::sendDifferences(from, to, transmission, true);
        EXPECT_EQ(count, static_cast<int>(gs::differingEntries(from, to).size()));
        ASSERT_EQ(transmission.sent.size(), static_cast<std::size_t>(count));

        gs::PatchStore module = from;
        for (const Bytes& message : transmission.sent) {
            ASSERT_EQ(gs::receiveDataSet(module, message), gs::DataSetOutcome::Applied);
        }
        EXPECT_TRUE(gs::differingEntries(module, to).empty()) << "round " << round;
    }
}

} // namespace
