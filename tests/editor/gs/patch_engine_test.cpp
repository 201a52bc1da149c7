/*
 * Runs patchOp on a patch in memory and checks what each operation writes, reads or sends. The
 * fixture holds one store and one io; helpers lend the io a reader or writer for a single run,
 * while sends end in a recorder that turns each entry into its message. The offsets and orders
 * checked here follow one stream: 57 global bytes beginning with the reset, then a 55-byte page
 * for each of the 16 blocks, then a 66-byte page for each.
 */
#include "../../support/gs_reset.h"
#include "gs/gs_message.h"
#include "gs/patch_engine.h"

#include <gtest/gtest.h>
#include <vector>

namespace {

using Bytes = std::vector<std::uint8_t>;

struct SentEntry {
    Bytes message;
    bool edited;
    bool portHeld;
    bool isReset;
    // Whether the entry arrived between runBegins and runEnds.
    bool inRun;
};

// Records every entry the engine hands over, as the message it would become.
class RecordingTransmission final : public gs::Transmission {
public:
    // This call carries no port or reset flag, so both are recorded as false.
    void sendEditedEntry(const gs::EntryToSend& entry) override {
        record(entry, true, false, false);
    }
    // Entries are recorded without comparing them with their defaults, so the counts in the tests
    // show what the engine itself leaves out.
    void sendEntry(const gs::EntryToSend& entry, bool portHeld, bool isReset, bool) override {
        record(entry, false, portHeld, isReset);
    }
    // The function handed over is not called; only the bounds of the run matter here.
    void runBegins(std::function<void()>) override {
        EXPECT_FALSE(inRun) << "runs do not nest";
        inRun = true;
        ++runs;
    }
    void runEnds() override {
        EXPECT_TRUE(inRun);
        inRun = false;
    }
    std::vector<SentEntry> sent;
    bool inRun = false;
    int runs = 0;

private:
    void record(const gs::EntryToSend& entry, bool edited, bool portHeld, bool isReset) {
        const auto message = gs::buildDataSetMessage(entry.deviceId, entry.address, entry.current);
        sent.push_back({Bytes(message.view().begin(), message.view().end()), edited, portHeld,
                        isReset, inRun});
    }
};

const Bytes kResetMessage = test_support::gsReset();

class PatchEngineTest : public ::testing::Test {
protected:
    // Some tests call this again midway for a fresh default patch. It does not clear the recorder
    // or the io.
    void SetUp() override {
        gs::initPatchDefaults(store);
        run(gs::PatchOp::ResetToDefaults);
    }

    void run(gs::PatchOp op, int number = gs::kAllParams, int block = 0) {
        gs::patchOp(store, op, number, block, io);
    }

    // The writer lives only in this call, so the io must let go of it before returning; a later
    // operation would otherwise write through a dead pointer.
    Bytes writeAll(gs::PatchOp op) {
        gs::MemoryWriter writer;
        io.writer = &writer;
        run(op);
        io.writer = nullptr;
        return writer.bytes();
    }

    // The end flag is cleared first because a flag left over from an earlier read would stop this
    // one. It is not touched afterwards, so the caller can test it.
    void readAll(gs::PatchOp op, const Bytes& data) {
        gs::MemoryReader reader(data);
        io.reader = &reader;
        io.endOfData = false;
        run(op);
        io.reader = nullptr;
    }

    // Gives a reference into the store, so assigning to it edits the patch directly, past the
    // value table and without sending anything.
    std::uint8_t& currentByte(int number, int block, int k = 0) {
        return gs::lookupParam(store, number, block).current[k];
    }

    gs::PatchStore store;
    gs::ValueTable values{};
    RecordingTransmission transmission;
    // Edits are taken from this fixture's value table and sends go to its recorder; the two null
    // pointers are the reader and writer, set only while needed.
    gs::PatchOpIo io{&values, "", nullptr, nullptr, &transmission};
};

TEST_F(PatchEngineTest, DefaultPatchWritesOnlyTheReset) {
    EXPECT_EQ(writeAll(gs::PatchOp::WriteChangedMessages), kResetMessage);
}

// Block 1 is Part 1, hence middle byte 0x11. The checksum follows from 64 + 17 + 25 + 80 = 186, 58
// over 128, and 128 - 58 = 70 (0x46).
TEST_F(PatchEngineTest, Part1LevelIsWrittenAfterTheReset) {
    currentByte(74, 1) = 0x50;
    Bytes expected = kResetMessage;
    expected.insert(expected.end(),
                    {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x11, 0x19, 0x50, 0x46, 0xF7});
    EXPECT_EQ(writeAll(gs::PatchOp::WriteChangedMessages), expected);
}

// 57 + 16 * 55 + 16 * 66 = 1993. The stream holds data bytes without message frames, so the reset
// appears as its single data byte 0.
TEST_F(PatchEngineTest, RawStreamIsAlways1993SevenBitBytesBeginningWithTheReset) {
    const Bytes stream = writeAll(gs::PatchOp::WriteCurrent);
    ASSERT_EQ(stream.size(), static_cast<std::size_t>(gs::kPatchStreamSize));
    EXPECT_EQ(stream[0], 0x00);
    for (std::uint8_t byte : stream) {
        // A byte of 0x80 or more would be a MIDI status byte and could not travel as data.
        ASSERT_LT(byte, 0x80);
    }
}

TEST_F(PatchEngineTest, EveryEntryStandsAtItsStreamOffset) {
    struct Case {
        int number;
        int block;
        int k;
        std::size_t offset;
    };
    // First pages begin at 57 + 55 * block and second pages at 937 + 66 * block. The last row is
    // the end of the stream: 937 + 66 * 15 + 65 = 1992.
    const Case cases[] = {
        {0, 0, 0, 0},
        {1, 0, 3, 4},
        {2, 0, 0, 5},
        {5, 0, 0, 8},
        {10, 0, 0, 9},
        {11, 0, 15, 40},
        {27, 0, 0, 41},
        {30, 0, 0, 42},
        {36, 0, 0, 48},
        {38, 0, 0, 49},
        {45, 0, 0, 56},
        {50, 0, 0, 57},
        {52, 0, 0, 59},
        {72, 0, 0, 57 + 22},
        {73, 0, 1, 57 + 24},
        {74, 0, 0, 57 + 25},
        {91, 0, 0, 57 + 42},
        {100, 0, 11, 57 + 54},
        {50, 1, 1, 57 + 55 + 1},
        {100, 15, 0, 57 + 55 * 15 + 43},
        {112, 0, 0, 937},
        {177, 0, 0, 937 + 65},
        {112, 1, 0, 937 + 66},
        {177, 15, 0, 1992},
    };
    for (const Case& c : cases) {
        // Clears the mark of the previous case, which would otherwise be counted too.
        SetUp();
        currentByte(c.number, c.block, c.k) = 0x7E;
        const Bytes stream = writeAll(gs::PatchOp::WriteCurrent);
        ASSERT_EQ(stream[c.offset], 0x7E) << c.number << " block " << c.block;
        int marked = 0;
        for (std::uint8_t byte : stream) {
            marked += byte == 0x7E;
        }
        // The mark must appear once: more would mean an entry written twice or a default that
        // equals the mark, and the offset check would prove less.
        EXPECT_EQ(marked, 1) << c.number << " block " << c.block;
    }
}

TEST_F(PatchEngineTest, SavedStreamReadsBackToTheSamePatch) {
    currentByte(2, 0) = 0x11;
    currentByte(50, 7, 1) = 0x22;
    currentByte(105, 12, 5) = 0x33;
    currentByte(160, 15) = 0x44;
    const gs::PatchStore saved = store;
    const Bytes stream = writeAll(gs::PatchOp::WriteCurrent);
    // The edits are wiped first, so whatever matches afterwards must have come from the stream.
    SetUp();
    readAll(gs::PatchOp::ReadCurrent, stream);
    EXPECT_FALSE(io.endOfData);
    EXPECT_EQ(store.parts, saved.parts);
    // The comparison above covers the Parts; writing the patch again also covers the global edit.
    EXPECT_EQ(writeAll(gs::PatchOp::WriteCurrent), stream);
}

TEST_F(PatchEngineTest, StreamCutAt1000BytesStopsInsideBlock0Of2xPage) {
    // Globals and first pages take 937 bytes, so 63 of the 66 bytes of block 0's second page
    // remain, which reach parameters 112 to 174.
    Bytes stream(1000, 0x01);
    readAll(gs::PatchOp::ReadCurrent, stream);
    EXPECT_TRUE(io.endOfData);
    EXPECT_EQ(currentByte(74, 15), 0x01) << "all sixteen 1x pages read";
    EXPECT_EQ(currentByte(174, 0), 0x01) << "63 bytes of block 0's 2x page";
    EXPECT_EQ(currentByte(175, 0), 0x00) << "175 met the end and kept its default";
    EXPECT_EQ(currentByte(112, 1), 0x40) << "block 1's 2x page kept its default";
}

TEST_F(PatchEngineTest, NothingIsReadOnceTheEndWasMet) {
    gs::MemoryReader reader(Bytes(5, 0x01));
    io.reader = &reader;
    // The flag is set while data is still waiting, so an untouched position shows that the flag
    // alone stops the read.
    io.endOfData = true;
    run(gs::PatchOp::ReadCurrent);
    EXPECT_EQ(reader.position(), 0u);
}

TEST_F(PatchEngineTest, ReadSelectedPartsReadsOnlyTheSelectedBlocks) {
    io.selection.fill(false);
    io.selection[3] = true;
    // One selected block takes 55 + 66 = 121 bytes, first page before second. The two fill values
    // tell the pages apart, and the extra 0x07 must stay unread.
    Bytes data(55, 0x05);
    data.insert(data.end(), 66, 0x06);
    data.push_back(0x07);
    gs::MemoryReader reader(data);
    io.reader = &reader;
    run(gs::PatchOp::ReadSelectedParts);
    EXPECT_EQ(reader.position(), 121u);
    EXPECT_EQ(currentByte(50, 3), 0x05);
    EXPECT_EQ(currentByte(100, 3, 11), 0x05);
    EXPECT_EQ(currentByte(112, 3), 0x06);
    EXPECT_EQ(currentByte(177, 3), 0x06);
    EXPECT_EQ(currentByte(74, 2), 0x64);
    EXPECT_EQ(currentByte(2, 0), 0x7F) << "globals are never read";
}

TEST_F(PatchEngineTest, SendChangedSendsResetThenOneVoiceReserveMessage) {
    // The reserve is one 16-byte entry, so changing its fourth byte sends all of it once: 10 bytes
    // of frame and address plus 16 of data make 26.
    currentByte(11, 0, 3) = 0x04;
    io.portHeld = true;
    run(gs::PatchOp::SendChanged);
    ASSERT_EQ(transmission.sent.size(), 2u);
    EXPECT_EQ(transmission.sent[0].message, kResetMessage);
    EXPECT_TRUE(transmission.sent[0].isReset);
    const Bytes& reserve = transmission.sent[1].message;
    ASSERT_EQ(reserve.size(), 26u);
    EXPECT_EQ(Bytes(reserve.begin() + 5, reserve.begin() + 8), (Bytes{0x40, 0x01, 0x10}));
    EXPECT_EQ(reserve[8 + 3], 0x04);
    EXPECT_TRUE(transmission.sent[1].portHeld);
    EXPECT_FALSE(transmission.sent[1].isReset);
}

TEST_F(PatchEngineTest, SendChangedFollowsTheStreamOrder) {
    // The edits are made in the reverse of the expected order, so sending in order of editing
    // would fail. First pages of all blocks go before any second page, which puts block 2's 0x22
    // last.
    currentByte(112, 2) = 0x41;
    currentByte(74, 5) = 0x10;
    currentByte(74, 0) = 0x10;
    currentByte(44, 0) = 0x10;
    run(gs::PatchOp::SendChanged);
    ASSERT_EQ(transmission.sent.size(), 5u);
    const Bytes middles = {transmission.sent[1].message[6], transmission.sent[2].message[6],
                           transmission.sent[3].message[6], transmission.sent[4].message[6]};
    EXPECT_EQ(middles, (Bytes{0x01, 0x10, 0x15, 0x22}));
}

// A run lets the transmission hold the thread ready between messages and do other work
// inside the pauses; one left open would keep it so after the send.
TEST_F(PatchEngineTest, OnlyAWholePatchSendThroughHeldPortsIsOneRun) {
    struct Case {
        gs::PatchOp op;
        int number;
        bool portHeld;
        int runs;
    };
    const Case cases[] = {
        {gs::PatchOp::SendChanged, gs::kAllParams, true, 1},
        {gs::PatchOp::SendPacked, gs::kAllParams, true, 1},
        {gs::PatchOp::SendChanged, gs::kAllParams, false, 0},
        {gs::PatchOp::SendChanged, 11, true, 0},
        {gs::PatchOp::SendEdited, 2, true, 0},
    };
    // Gives the case that sends number 11 alone something to send; an untouched entry would leave
    // the recorder empty.
    currentByte(11, 0, 3) = 0x04;
    // SendEdited takes its value from this table, so the table must hold the same block that is
    // passed to the run below.
    gs::loadValueTable(store, values, 1);
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "op " << static_cast<int>(c.op) << " number " << c.number
                                        << " held " << c.portHeld);
        transmission.sent.clear();
        transmission.runs = 0;
        io.portHeld = c.portHeld;
        run(c.op, c.number, c.op == gs::PatchOp::SendEdited ? 1 : 0);
        ASSERT_FALSE(transmission.sent.empty());
        EXPECT_EQ(transmission.runs, c.runs);
        EXPECT_FALSE(transmission.inRun) << "the run has ended";
        for (const SentEntry& entry : transmission.sent) {
            // Holds for the reset as well, so the run has to open before the first message and
            // close after the last.
            EXPECT_EQ(entry.inRun, c.runs == 1);
        }
    }
}

TEST_F(PatchEngineTest, SendEditedScaleNoteSendsTheWholeScaleOfTheLoadedPart) {
    gs::loadValueTable(store, values, 6);
    // The table holds the value as an offset from the middle, so 10 is sent as 0x40 + 10. Number
    // 105 is the sixth note of the entry headed by 100, and all 12 notes go out.
    values[105] = 10;
    run(gs::PatchOp::SendEdited, 105, 6);
    ASSERT_EQ(transmission.sent.size(), 1u);
    const Bytes& message = transmission.sent[0].message;
    EXPECT_TRUE(transmission.sent[0].edited);
    ASSERT_EQ(message.size(), 22u);
    EXPECT_EQ(Bytes(message.begin() + 5, message.begin() + 8), (Bytes{0x40, 0x16, 0x40}));
    EXPECT_EQ(message[8 + 5], 0x40 + 10);
    EXPECT_EQ(message[8 + 4], 0x40);
}

// An edit is sent without comparing it with the default or with what was sent before, unlike in
// SendChanged.
TEST_F(PatchEngineTest, SendEditedSendsEvenWhenUnchanged) {
    gs::loadValueTable(store, values, 1);
    run(gs::PatchOp::SendEdited, 2, 1);
    run(gs::PatchOp::SendEdited, 2, 1);
    ASSERT_EQ(transmission.sent.size(), 2u);
    EXPECT_EQ(transmission.sent[1].message,
              (Bytes{0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x7F, 0x3D, 0xF7}));
}

TEST_F(PatchEngineTest, ResetToDefaultsRestoresEveryEntry) {
    // One edit each in the globals, a first page and a second page.
    currentByte(11, 0, 5) = 0x09;
    currentByte(100, 9, 2) = 0x09;
    currentByte(177, 4) = 0x09;
    run(gs::PatchOp::ResetToDefaults);
    EXPECT_EQ(writeAll(gs::PatchOp::WriteChangedMessages), kResetMessage);
}

TEST_F(PatchEngineTest, NumbersThatNameNothingAndNonHeadsDoNothing) {
    gs::MemoryWriter writer;
    io.writer = &writer;
    // The first six numbers have no entry; 12 and 26 lie inside the entry of 11, and 101 and 111
    // inside that of 100. Were these acted on, a walk over the numbers would repeat a shared entry
    // for each of them.
    for (int number : {6, 28, 51, 99, 178, 179, 12, 26, 101, 111}) {
        run(gs::PatchOp::WriteCurrent, number, 1);
        run(gs::PatchOp::SendChanged, number, 1);
    }
    EXPECT_TRUE(writer.bytes().empty());
    EXPECT_TRUE(transmission.sent.empty());
}

} // namespace
