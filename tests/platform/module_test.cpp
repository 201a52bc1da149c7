/*
 * Exercises loading, finding and freeing libraries with a small fixture library. That library
 * counts its start and exit calls, and the tests reach the counters through one of its exported
 * functions. Each successful load adds a use that needs its own FreeLibrary, so the calls have to
 * balance within a test. Other cases cover the search path, the error text and the binding of
 * several entries at once.
 */
#include "platform/resources.h"
#include "platform/window.h"
#include "temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>

namespace {

// Has to match the struct in the fixture library field by field, since the library hands out a
// pointer to its own copy.
struct Counters {
    int libMainCalls;
    int wepCalls;
    int createdWindows;
};

// Gives null if the library does not export the function, so callers check the result before
// reading any count.
Counters* countersOf(HINSTANCE library) {
    auto entry = reinterpret_cast<Counters* (*)()>(GetProcAddress(library, "FixtureCounters"));
    return entry != nullptr ? entry() : nullptr;
}

// A null module asks for the running program's own path, from which the file name is dropped.
std::string programFolder() {
    char path[512];
    GetModuleFileName(nullptr, path, sizeof path);
    return std::filesystem::path(path).parent_path().string();
}

TEST(ModuleTest, LoadRunsLibMainOnceAndFreeRunsWep) {
    HINSTANCE library = LoadLibrary("FixtLib.DLL");
    ASSERT_NE(library, nullptr) << LastLibraryError();
    Counters* counters = countersOf(library);
    ASSERT_NE(counters, nullptr);
    // Counts are compared with these starting values, so the test does not assume that it is the
    // first to load the library.
    int mainCalls = counters->libMainCalls;
    int wepCalls = counters->wepCalls;
    EXPECT_GE(mainCalls, 1);

    EXPECT_EQ(LoadLibrary("FIXTLIB.DLL"), library) << "the same file in another case";
    EXPECT_EQ(LoadLibrary("fixtlib"), library) << "the extension is implied";
    EXPECT_EQ(counters->libMainCalls, mainCalls);
    EXPECT_EQ(GetModuleHandle("fixtlib.dll"), library);

    // Three loads succeeded above, and GetModuleHandle added no use. Two frees therefore leave
    // one, and only the third runs WEP and removes the class.
    FreeLibrary(library);
    FreeLibrary(library);
    EXPECT_EQ(counters->wepCalls, wepCalls) << "still used twice";
    EXPECT_TRUE(GetClassInfo(nullptr, "Fixture_Class", nullptr));
    FreeLibrary(library);
    EXPECT_EQ(counters->wepCalls, wepCalls + 1);
    EXPECT_FALSE(GetClassInfo(nullptr, "Fixture_Class", nullptr))
        << "the library's classes go with it";
    EXPECT_EQ(GetModuleHandle("FixtLib.DLL"), nullptr);
}

TEST(ModuleTest, ClassRegisteredByTheLibraryIsCreatedByName) {
    HINSTANCE library = LoadLibrary("FixtLib.DLL");
    ASSERT_NE(library, nullptr) << LastLibraryError();
    // The name differs in case from the registered Fixture_Class, so the lookup must ignore case.
    HWND window = CreateWindow("FIXTURE_CLASS", "", WS_OVERLAPPED, 0, 0, 20, 20, nullptr, nullptr,
                               nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(GetWindowWord(window, 0), 0x5A5A) << "the library's procedure saw WM_CREATE";
    // The window goes before the library does, because its procedure is code inside that library.
    DestroyWindow(window);
    FreeLibrary(library);
}

TEST(ModuleTest, SystemDirectoryIsSearchedAfterTheProgramsOwn) {
    TempFolder system;
    // The copy has a lower-case name while the load below asks for MovedLib.DLL, so the search
    // must ignore case here too.
    std::filesystem::copy_file(programFolder() + "/FixtLib.DLL", system.file("movedlib.dll"));
    ScopedEnvironment systemDir{"ZANDOR_SYSTEM_DIR", system.path()};
    HINSTANCE library = LoadLibrary("MovedLib.DLL");
    ASSERT_NE(library, nullptr) << LastLibraryError();
    char path[512];
    GetModuleFileName(library, path, sizeof path);
    // The path shows which folder the library really came from, which a successful load alone
    // would not.
    EXPECT_EQ(std::string(path), system.file("movedlib.dll"));
    FreeLibrary(library);
}

TEST(ModuleTest, MissingLibraryFailsWithAReason) {
    EXPECT_EQ(LoadLibrary("NoSuch.DLL"), nullptr);
    EXPECT_NE(std::string(LastLibraryError()).find("NoSuch.DLL"), std::string::npos);
}

TEST(ModuleTest, BindsEntriesAndReportsMissingOnes) {
    HINSTANCE library = LoadLibrary("FixtLib.DLL");
    ASSERT_NE(library, nullptr);
    void* counters = nullptr;
    // Starts out non-null, so the null found later proves that the binding wrote to it.
    void* missing = &counters;
    const EntryBinding rows[] = {{"FixtureCounters", &counters}, {"NotThere", &missing}};
    // One missing entry makes the result false, yet the entry that was found is still filled in.
    EXPECT_FALSE(BindLibraryEntries(library, rows, 2));
    EXPECT_NE(counters, nullptr);
    EXPECT_EQ(missing, nullptr);
    // A count of 1 covers only the first row, so the missing entry no longer matters.
    EXPECT_TRUE(BindLibraryEntries(library, rows, 1));
    FreeLibrary(library);
}

} // namespace
