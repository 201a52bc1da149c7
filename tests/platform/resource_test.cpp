/*
 * Checks that strings, bitmaps, raw data and cursors are looked up in the module they are asked
 * of. The fixture loads a fresh library handle for each test, while a null module stands for the
 * program itself. Both hold different resources under some of the same numbers, so an answer from
 * the wrong module shows up. Bitmaps and raw data are released within the test, before TearDown
 * frees the library.
 */
#include "platform/cursor.h"
#include "platform/gdi.h"
#include "platform/resources.h"

#include <cstring>
#include <gtest/gtest.h>
#include <string>

namespace {

class LibraryResources : public ::testing::Test {
protected:
    void SetUp() override {
        library = LoadLibrary("FixtLib.DLL");
        ASSERT_NE(library, nullptr) << LastLibraryError();
    }
    void TearDown() override { FreeLibrary(library); }
    HINSTANCE library = nullptr;
};

// The buffer starts full of 0x7f and is cut at the length LoadString reports, so too long a count
// would bring the terminator or filler into the result. A size of 5 leaves room for four
// characters and the terminator, hence "Text".
std::string loadString(HINSTANCE module, UINT id, int size = 256) {
    std::string buffer(static_cast<std::size_t>(size), '\x7f');
    int length = LoadString(module, id, buffer.data(), size);
    return buffer.substr(0, static_cast<std::size_t>(length));
}

TEST_F(LibraryResources, StringsComeFromTheModuleAsked) {
    EXPECT_EQ(loadString(library, 1002), "Text of the library");
    EXPECT_EQ(loadString(nullptr, 1002), "Text of the program");
    EXPECT_EQ(loadString(GetModuleHandle(nullptr), 7), "Only the program has this");
    EXPECT_EQ(loadString(library, 7), "");
    EXPECT_EQ(loadString(library, 1002, 5), "Text");
}

TEST_F(LibraryResources, BitmapsByNumberAndByName) {
    struct Case {
        const char* name;
        int width;
        int height;
    };
    // Number 998 is reached both as an integer resource and as the text "#998", and a name matches
    // whatever its case.
    const Case cases[] = {
        {MAKEINTRESOURCE(998), 3, 2}, {"ZanBMP", 5, 4}, {"zanbmp", 5, 4}, {"#998", 3, 2}};
    for (const Case& c : cases) {
        HBITMAP bitmap = LoadBitmap(library, c.name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        ASSERT_EQ(GetObject(bitmap, sizeof info, &info), static_cast<int>(sizeof info));
        EXPECT_EQ(info.bmWidth, c.width);
        EXPECT_EQ(info.bmHeight, c.height);
        DeleteObject(bitmap);
    }
    HBITMAP programs = LoadBitmap(nullptr, MAKEINTRESOURCE(998));
    BITMAP info{};
    GetObject(programs, sizeof info, &info);
    EXPECT_EQ(info.bmWidth, 1) << "the program's bitmap 998 is another one";
    DeleteObject(programs);
    EXPECT_EQ(LoadBitmap(library, MAKEINTRESOURCE(999)), nullptr);
}

TEST_F(LibraryResources, RawDataByNameWithItsSize) {
    HRSRC found = FindResource(library, "AboutMFF", RT_RCDATA);
    ASSERT_NE(found, nullptr);
    EXPECT_EQ(SizeofResource(library, found), 8u);
    auto* loaded = LoadResource(library, found);
    const auto* bytes = static_cast<const char*>(LockResource(loaded));
    EXPECT_EQ(std::string(bytes, 4), "MThd");
    FreeResource(loaded);
    EXPECT_EQ(FindResource(library, "AboutMFF", RT_BITMAP), nullptr) << "the kind must match";
    EXPECT_EQ(FindResource(nullptr, "AboutMFF", RT_RCDATA), nullptr);
}

TEST_F(LibraryResources, CursorByName) {
    HCURSOR cursor = LoadCursor(library, "SysEx");
    ASSERT_NE(cursor, nullptr);
    EXPECT_EQ(LoadCursor(library, "SYSEX"), cursor);
    EXPECT_EQ(LoadCursor(library, "Missing"), nullptr);
    // SetCursor returns the cursor it replaces, so putting the old one back also proves that the
    // new one was set.
    HCURSOR before = SetCursor(cursor);
    EXPECT_EQ(SetCursor(before), cursor);
    EXPECT_NE(LoadCursor(nullptr, IDC_WAIT), nullptr);
}

} // namespace
