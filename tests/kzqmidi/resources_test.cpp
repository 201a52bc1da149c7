/*
 * Compares the resources built into the library with fixed expectations: texts, version, bitmaps
 * and cursor. Each test loads the library afresh, finds entries by number or name, and for
 * pictures goes through dibOf, which turns a missing or unreadable resource into an exception. The
 * pictures are then judged by colour index, not by colour, because the toolbar gives some indices
 * a meaning of their own. The last test calls an exported function instead of reading data.
 */
#include "loaded_library.h"
#include "packed_dib.h"
#include "platform/version.h"

#include <array>
#include <gtest/gtest.h>
#include <map>
#include <string>

namespace {

using kzqmidi::PackedDib;
using kzqmidi::Rgb;

// The order counts as much as the colours, since the picture tests work with positions in this
// list, such as 8 for light grey.
const std::array<Rgb, 16> standardColours{{{0, 0, 0},
                                           {128, 0, 0},
                                           {0, 128, 0},
                                           {128, 128, 0},
                                           {0, 0, 128},
                                           {128, 0, 128},
                                           {0, 128, 128},
                                           {128, 128, 128},
                                           {192, 192, 192},
                                           {255, 0, 0},
                                           {0, 255, 0},
                                           {255, 255, 0},
                                           {0, 0, 255},
                                           {255, 0, 255},
                                           {0, 255, 255},
                                           {255, 255, 255}}};

// Throws because a fatal assertion cannot be used in a function that returns a value. GoogleTest
// reports the exception as a failure of the calling test.
PackedDib dibOf(const ResourceEntry* entry) {
    if (entry == nullptr)
        throw std::runtime_error("resource missing");
    auto dib = kzqmidi::readPackedDib(entry->data, entry->size);
    if (!dib)
        throw std::runtime_error("not a packed DIB");
    return *dib;
}

TEST(KzqmidiStrings, EveryTextByNumberAndNoOthers) {
    const std::map<int, std::string> expected{
        {1002, "Reloaded previously playing MIDI file"},
        {1004, "Could not reload previously playing MIDI file"},
        {1006, "Indeterminate problem loading MIDI Format File"},
        {1010, "Option not yet available"},
        {1012, "Need to LOAD a patch library first"},
        {1016, "Cannot open patch data file"},
        {1018, "Cannot write MIDIEX file"},
        {1020, "Entry out of range"},
        {1022, "Illegal MIDI channel"},
        {1024, "Cannot write INI information to MIDILIB.INI"},
        {1026, "Incompatible MIDILIB.DLL loaded--MIDI disabled"},
        {1028, "No MIDI output devices--MIDI disabled"},
        {1030, "No MIDI input devices--MIDI Thru disabled"},
        {1032, "Cannot allocate memory for MFF track(s)"},
        {1034, "Cannot open MIDI format file--disk error?"},
        {1036, "Cannot find MFF header information--corrupt MFF"},
        {1038, "Cannot read MFF track data--corrupt MFF"},
        {1040, "Cannot read MFF track data--track bigger than 64K"},
        {1044, "No MIDI output ports selected--MIDI disabled"},
        {1046, "KZQMIDI.INI contains bad file directory information--check Setup-Directories"},
        {1048, "One or more invalid directories--try again"},
    };
    LoadedLibrary library;
    std::map<int, std::string> found;
    const ResourceTable& table = library.resources();
    // Walks the whole table instead of looking up the expected numbers, so that an extra text is
    // noticed as well as a missing one.
    for (std::size_t i = 0; i < table.count; ++i) {
        const ResourceEntry& entry = table.entries[i];
        if (entry.kind != ResourceKind::String)
            continue;
        const std::string text(static_cast<const char*>(entry.data), entry.size);
        // emplace leaves an existing entry alone and returns false in second, which exposes a
        // number used twice.
        EXPECT_TRUE(found.emplace(entry.id, text).second) << "number twice: " << entry.id;
        // The size leaves out the closing zero, yet one must follow, so that the data can also be
        // used as a C string.
        EXPECT_EQ(static_cast<const char*>(entry.data)[entry.size], '\0') << entry.id;
    }
    EXPECT_EQ(found, expected);
}

TEST(KzqmidiVersion, FileAndProductVersionAndTexts) {
    LoadedLibrary library;
    const ResourceEntry* entry = library.find(ResourceKind::Version, 1);
    ASSERT_NE(entry, nullptr);
    const auto& version = *static_cast<const VersionInfo*>(entry->data);
    // The high word holds the major and the low word the minor number, so 0x00000002 means 0 and
    // 2.
    EXPECT_EQ(version.fileVersionMS, 0x00000002u) << "0.2";
    EXPECT_EQ(version.fileVersionLS, 0u);
    EXPECT_EQ(version.productVersionMS, 0x00000002u);
    EXPECT_EQ(version.productVersionLS, 0u);
    EXPECT_EQ(version.fileOS, VOS_WINDOWS16);
    EXPECT_EQ(version.language, 0x0409);
    EXPECT_EQ(version.codePage, 1252);
    std::map<std::string, std::string> texts;
    // Later uses of [] give an empty text for a key that is absent, so a missing entry fails the
    // checks below without a test of its own.
    for (std::size_t i = 0; i < version.stringCount; ++i)
        texts[version.strings[i].key] = version.strings[i].value;
    EXPECT_EQ(texts["FileVersion"], "0.2");
    EXPECT_EQ(texts["ProductVersion"], "0.2");
    EXPECT_EQ(texts["FileDescription"], "KZQMIDI.DLL");
    EXPECT_EQ(texts["InternalName"], "KZQMIDI.DLL");
    EXPECT_EQ(texts["OriginalFilename"], "KZQMIDI.DLL");
    EXPECT_FALSE(texts["CompanyName"].empty());
    EXPECT_FALSE(texts["ProductName"].empty());
}

// A null name means that the picture is looked up by its number.
struct PictureCase {
    int id;
    const char* name;
    int width;
    int height;
};

class KzqmidiPicture : public testing::TestWithParam<PictureCase> {};

TEST_P(KzqmidiPicture, FourBitsWithTheStandardColoursInOrder) {
    const PictureCase& picture = GetParam();
    LoadedLibrary library;
    const ResourceEntry* entry = picture.name != nullptr
                                     ? library.find(ResourceKind::Bitmap, picture.name)
                                     : library.find(ResourceKind::Bitmap, picture.id);
    ASSERT_NE(entry, nullptr);
    // For the named pictures this proves that the name leads to the right number; for the others
    // it only repeats the lookup.
    EXPECT_EQ(entry->id, picture.id);
    const PackedDib dib = dibOf(entry);
    EXPECT_EQ(dib.width, picture.width);
    EXPECT_EQ(dib.height, picture.height);
    EXPECT_EQ(dib.bitsPerPixel, 4);
    // Equal in order and for all 16 entries, so an index means the same colour in every picture.
    EXPECT_TRUE(std::equal(standardColours.begin(), standardColours.end(), dib.colours.begin()));
    // Header, 16 colours and the rows, nothing more.
    EXPECT_EQ(entry->size, 40 + 64 + dib.stride * dib.height);
}

// The strips are 144 wide because they hold nine pictures of 16 pixels side by side.
INSTANTIATE_TEST_SUITE_P(All, KzqmidiPicture,
                         testing::Values(PictureCase{1, "ZanBMP", 288, 320},
                                         PictureCase{2, "SmallZanBMP", 144, 160},
                                         PictureCase{998, nullptr, 144, 15},
                                         PictureCase{999, nullptr, 144, 15}));

TEST(KzqmidiPictures, SmallPortraitIsTheLargeOneHalved) {
    LoadedLibrary library;
    const PackedDib large = dibOf(library.find(ResourceKind::Bitmap, "ZanBMP"));
    const PackedDib small = dibOf(library.find(ResourceKind::Bitmap, "SmallZanBMP"));
    int differences = 0;
    // Each small pixel equals the lower right one of a 2 by 2 block: (0, 0) comes from (1, 1) and
    // (143, 159) from (287, 319), the last pixel of the large picture. Counting the differences
    // gives one message instead of thousands.
    for (int y = 0; y < small.height; ++y)
        for (int x = 0; x < small.width; ++x)
            differences += small.index(x, y) != large.index(2 * x + 1, 2 * y + 1);
    EXPECT_EQ(differences, 0);
}

TEST(KzqmidiPictures, StripPicturesSitOnTheButtonFace) {
    LoadedLibrary library;
    for (int id : {998, 999}) {
        const PackedDib strip = dibOf(library.find(ResourceKind::Bitmap, id));
        for (int picture = 0; picture < 9; ++picture) {
            // Picture 8 starts at 128 and ends at column 143, the last of the strip.
            const int left = 16 * picture;
            int faceCorners = 0;
            // Index 8 is the light grey that is mapped to the button face. One corner of the four
            // may be drawn over.
            for (auto [x, y] : {std::pair{left, 0}, {left + 15, 0}, {left, 14}, {left + 15, 14}})
                faceCorners += strip.index(x, y) == 8;
            int mappedToHighlightOrWindow = 0;
            for (int y = 0; y < 15; ++y)
                for (int x = left; x < left + 16; ++x)
                    mappedToHighlightOrWindow += strip.index(x, y) == 12 || strip.index(x, y) == 13;
            EXPECT_GE(faceCorners, 3) << id << " picture " << picture;
            // Bright blue and magenta would turn into the selection and window colours.
            EXPECT_EQ(mappedToHighlightOrWindow, 0) << id << " picture " << picture;
        }
    }
}

// The doubled height comes from the two masks of 32 rows each, which are stacked in one DIB.
TEST(KzqmidiCursor, SysExIsBlackOnTransparentWithDoubledHeight) {
    LoadedLibrary library;
    const ResourceEntry* entry = library.find(ResourceKind::Cursor, "SysEx");
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(entry->id, 1);
    const PackedDib cursor = dibOf(entry);
    EXPECT_EQ(cursor.width, 32);
    EXPECT_EQ(cursor.height, 64);
    EXPECT_EQ(cursor.bitsPerPixel, 1);
    EXPECT_EQ(cursor.colours[0], (Rgb{0, 0, 0}));
    EXPECT_EQ(cursor.colours[1], (Rgb{255, 255, 255}));
    // Rows from the top: the AND mask is the lower half of the bottom-up data, so it
    // appears first; the XOR mask follows.
    int black = 0;
    // AND 0 with XOR 0 paints black, AND 1 with XOR 0 leaves the screen as it is. With the XOR
    // mask all 0, the AND mask alone decides the shape.
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) {
            const int andBit = cursor.index(x, y);
            const int xorBit = cursor.index(x, y + 32);
            EXPECT_EQ(xorBit, 0) << "only black and transparent at " << x << "," << y;
            black += andBit == 0;
        }
    // Loose bounds that rule out an almost empty cursor as well as one with half or more of its
    // 1024 pixels black, as inverted masks would give.
    EXPECT_GT(black, 60);
    EXPECT_LT(black, 32 * 32 / 2);
    EXPECT_EQ(cursor.index(0, 0), 1) << "the hot spot lies on the transparent background";
}

TEST(KzqmidiLibrary, WepReturnsOne) {
    LoadedLibrary library;
    // The lookup by plain name works only while WEP is exported with C linkage, and the cast must
    // match its real signature, as nothing checks it.
    auto* wep = reinterpret_cast<int (*)(int)>(library.symbol("WEP"));
    ASSERT_NE(wep, nullptr);
    EXPECT_EQ(wep(0), 1);
}

} // namespace
