// The MidiLibInfo block: its words and text, and the version rule that decides whether the
// library can be used.
#include "../../platform/temp_folder.h"
#include "frame/base/frame_state.h"
#include "midi/binding/midilib_entries.h"
#include "midi/setup/midilib_info.h"

#include <array>
#include <cstring>
#include <gtest/gtest.h>

namespace midi::test {
namespace {

using Block = std::array<std::uint8_t, kMidiLibInfoSize>;

void putWord(Block& block, std::size_t offset, WORD value) {
    block[offset] = static_cast<std::uint8_t>(value & 0xFF);
    block[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

Block makeBlock(WORD version, WORD lowestCaller) {
    Block block{};
    putWord(block, 2, version);
    putWord(block, 40, lowestCaller);
    return block;
}

struct VersionCase {
    WORD version;
    WORD lowestCaller;
    bool compatible;
};

TEST(MidiLibInfoBlock, VersionRuleComparesBothWordsUnsigned) {
    const VersionCase cases[] = {
        {0x0225, 0x0225, true},  // exactly this program's version
        {0x0300, 0x0100, true},  // newer, still accepting older callers
        {0x0224, 0x0100, false}, // too old
        {0x0300, 0x0226, false}, // no longer accepts this program
        {0x8000, 0x0000, true},  // a high version is not a negative one
        {0x0300, 0x8000, false}, // nor is a high minimum
        {0x0000, 0x0000, false},
    };
    for (const VersionCase& c : cases) {
        const MidiLibInfo info = parseMidiLibInfo(makeBlock(c.version, c.lowestCaller));
        EXPECT_EQ(info.libraryVersion, c.version);
        EXPECT_EQ(info.lowestCallerVersion, c.lowestCaller);
        EXPECT_EQ(midiLibCompatible(info), c.compatible)
            << std::hex << c.version << " accepting from " << c.lowestCaller;
    }
}

TEST(MidiLibInfoBlock, WordsAreLittleEndianAtTheirOffsets) {
    Block block = makeBlock(0x0225, 0x0225);
    putWord(block, 20, 0x0102);
    putWord(block, 170, 0x0100);
    std::memcpy(&block[42], "D3+1,2", 7);
    const MidiLibInfo info = parseMidiLibInfo(block);
    EXPECT_EQ(info.outPortCount, 0x0102);
    EXPECT_EQ(info.config, "D3+1,2");
    EXPECT_EQ(info.thruState, 0x0100) << "any non-zero word is on";
}

TEST(MidiLibInfoBlock, ATextWithoutItsZeroEndsAtSeventyNineCharacters) {
    Block block{};
    std::memset(&block[42], 'x', 128); // runs into the Thru word
    const MidiLibInfo info = parseMidiLibInfo(block);
    EXPECT_EQ(info.config, std::string(79, 'x'));
}

TEST(MidiLibInfoBlock, OurLibraryIsCompatibleAndItsTextIsTheProgramsConfiguration) {
    TempFolder windowsFolder;
    ScopedEnvironment windowsDirectory{"ZANDOR_WINDOWS_DIR", windowsFolder.path()};
    ASSERT_TRUE(bindMidiLib());
    frame::frameState().szMidiLibConfig = "stale";
    MidiLibInfo info;
    const WORD version = readMidiLibInfo(info);
    EXPECT_EQ(info.libraryVersion, version);
    EXPECT_TRUE(midiLibCompatible(info));
    EXPECT_EQ(info.config, "D0,65535") << "the library's default";
    EXPECT_EQ(frame::frameState().szMidiLibConfig, info.config);
    midiLib.endAll();
}

} // namespace
} // namespace midi::test
