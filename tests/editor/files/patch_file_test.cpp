/*
 * Checks the reading and writing of single-patch files, and the MIDIEX copy of a patch, against a
 * store that each test starts from defaults. Files are built as byte vectors, either with the
 * signature in front or as a bare value stream, and go through the same reader. The tests change
 * the store through the reference that the fixture's accessor returns, then compare it with a copy
 * or with expected message bytes.
 */
#include "../../support/gs_reset.h"
#include "files/patch_file.h"
#include "files/whole_file.h"
#include "gs/patch_engine.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

using Bytes = std::vector<std::uint8_t>;

// What a patch with no changes comes to as MIDIEX bytes; the copies below are this message with
// data sets after it.
const Bytes kResetMessage = test_support::gsReset();

class PatchFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        gs::initPatchDefaults(store);
        gs::PatchOpIo io;
        gs::patchOp(store, gs::PatchOp::ResetToDefaults, gs::kAllParams, 0, io);
    }

    // Returns a reference, so tests use it to set values as well as to read them; k picks a byte
    // in an entry that holds several.
    std::uint8_t& current(int number, int block, int k = 0) {
        return gs::lookupParam(store, number, block).current[k];
    }

    Bytes validFile() {
        Bytes file(files::kPatchSignature.begin(), files::kPatchSignature.end());
        // Growing the vector fills just the new bytes, so the signature in front stays as it is.
        file.resize(files::kPatchFileSize, 0x01);
        return file;
    }

    gs::PatchStore store;
};

TEST_F(PatchFileTest, RefusedFilesLeaveThePatchUntouched) {
    struct Case {
        const char* what;
        Bytes file;
    };
    Bytes highByte = validFile();
    // The signature takes bytes 0 to 10, which makes 11 the first value byte and 10 the last
    // character of the signature.
    highByte[11] = 0x80;
    Bytes highLast = validFile();
    highLast.back() = 0xFF;
    Bytes multiPart = validFile();
    multiPart[10] = '2';
    Bytes shorter = validFile();
    shorter.pop_back();
    Bytes longer = validFile();
    longer.push_back(0x00);
    Bytes rawHigh(gs::kPatchStreamSize, 0x00);
    rawHigh[500] = 0x80;
    const Case cases[] = {
        {"first value byte 0x80", highByte},
        {"last value byte 0xFF", highLast},
        {"multi-part signature", multiPart},
        {"one byte short", shorter},
        {"one byte long", longer},
        {"raw stream with 0x80", rawHigh},
        {"empty", {}},
    };
    // Moves the patch off its defaults, so that a refused file that had still reset the store
    // would show.
    current(74, 4) = 0x33;
    const gs::PatchStore before = store;
    for (const Case& c : cases) {
        EXPECT_EQ(files::readPatchFile(store, c.file), files::kMessageNotPatchFile) << c.what;
        EXPECT_EQ(store.parts, before.parts) << c.what;
        EXPECT_EQ(store.system[2].current, before.system[2].current) << c.what;
    }
}

TEST_F(PatchFileTest, RawStreamOfZerosIsRead) {
    // A file of exactly the stream's size needs no signature. The entries looked at run from entry
    // 0 to entry 177 of block 15, with the twelfth byte of a long entry between them.
    EXPECT_EQ(files::readPatchFile(store, Bytes(gs::kPatchStreamSize, 0x00)), 0);
    EXPECT_EQ(current(0, 0), 0);
    EXPECT_EQ(current(2, 0), 0);
    EXPECT_EQ(current(100, 15, 11), 0);
    EXPECT_EQ(current(177, 15), 0);
}

TEST_F(PatchFileTest, ResetEntryReadsAsZeroWhateverTheFileHeld) {
    Bytes file = validFile();
    file[11] = 0x7F;
    ASSERT_EQ(files::readPatchFile(store, file), 0);
    EXPECT_EQ(current(0, 0), 0);
    // The neighbouring entry takes the 0x01 from the file, which shows that the file was read and
    // just entry 0 was held at zero.
    EXPECT_EQ(current(1, 0), 0x01);
}

TEST_F(PatchFileTest, SavedFileReopensToTheSameValues) {
    current(1, 0, 1) = 0x05;
    current(11, 0, 7) = 0x00;
    current(50, 3, 0) = 0x08;
    current(50, 3, 1) = 0x04;
    current(105, 9) = 0x41;
    current(177, 15) = 0x12;
    const gs::PatchStore saved = store;

    const auto dir = std::filesystem::path(::testing::TempDir()) / "patch_file_roundtrip";
    std::filesystem::create_directories(dir);
    const auto path = dir / "PIANO.SCD";
    ASSERT_TRUE(files::replaceFile(path, files::patchFileBytes(store)));
    EXPECT_EQ(std::filesystem::file_size(path), files::kPatchFileSize);

    // Puts the defaults back, so the saved values can come from nowhere but the file.
    SetUp();
    const files::WholeFile file = files::readWholeFile(path, files::kPatchFileSize);
    ASSERT_EQ(file.fault, files::ReadFault::None);
    ASSERT_EQ(files::readPatchFile(store, file.bytes), 0);
    EXPECT_EQ(store.parts, saved.parts);
    for (int i = 0; i < gs::kSystemEntryCount; ++i) {
        EXPECT_EQ(store.system[i].current, saved.system[i].current) << i;
    }
}

TEST_F(PatchFileTest, MidiexCopyOfDefaultPatchIsTheResetAlone) {
    EXPECT_EQ(files::midiexBytes(store), kResetMessage);
}

TEST_F(PatchFileTest, MidiexCopyCarriesMasterVolume) {
    current(2, 0) = 0x64;
    // The checksum brings address and data to a multiple of 128: 0x40 + 0x00 + 0x04 + 0x64 is 168,
    // and 0x58 (88) makes it 256.
    Bytes expected = kResetMessage;
    expected.insert(expected.end(),
                    {0xF0, 0x41, 0x10, 0x42, 0x12, 0x40, 0x00, 0x04, 0x64, 0x58, 0xF7});
    EXPECT_EQ(files::midiexBytes(store), expected);
}

TEST_F(PatchFileTest, ValueChangedBackToDefaultLeavesTheCopy) {
    current(83, 7) = 0x10;
    // A data set of one value byte is 11 bytes long, the same as the reset, so twice the size
    // means one message was added.
    EXPECT_EQ(files::midiexBytes(store).size(), 2 * kResetMessage.size());
    // 0x28 is this entry's default. The copy goes by the value as it stands and not by whether it
    // was ever touched.
    current(83, 7) = 0x28;
    EXPECT_EQ(files::midiexBytes(store), kResetMessage);
}

} // namespace
