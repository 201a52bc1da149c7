/*
 * Runs the platform's calls for programs, atoms, shared memory, drives and screen size against the
 * real system. The tests don't depend on each other, but several change state that belongs to the
 * whole process. They therefore undo it themselves: started children are collected, atoms deleted
 * as often as added, and the error mode and screen size put back.
 */
#include "platform/memory.h"
#include "platform/messages.h"
#include "platform/system.h"
#include "platform/testing.h"
#include "temp_folder.h"

#include <chrono>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <thread>

namespace {

TEST(SystemTest, ProgramsStartFromAnArgumentVectorWithoutAShell) {
    TempFolder folder;
    std::string marker = folder.file("made; by a shell");
    const char* arguments[] = {"touch", marker.c_str(), nullptr};
    EXPECT_GT(WinExecArgv(arguments, 1), 31u);
    // The call returns without waiting for the program, so the marker is polled for, up to 100
    // times 20 ms, or about two seconds.
    for (int i = 0; i < 100 && !std::filesystem::exists(marker); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    EXPECT_TRUE(std::filesystem::exists(marker)) << "the ; reached the program unchanged";
    const char* missing[] = {"no-such-program-anywhere", nullptr};
    EXPECT_LE(WinExecArgv(missing, 1), 31u);
    // Collects the children that have already ended, without blocking, so that they don't stay
    // behind as zombies.
    while (waitpid(-1, nullptr, WNOHANG) > 0) {
    }
}

TEST(SystemTest, FatalExitWritesTheTextAndEndsWithFailure) {
    // The exit assertion runs the call in a child process, since it would otherwise end the test
    // program.
    EXPECT_EXIT(FatalAppExit(0, "Fatal error -- cannot load KZQMIDI.DLL -- terminating"),
                ::testing::ExitedWithCode(1), "Fatal error -- cannot load KZQMIDI.DLL");
}

TEST(SystemTest, AtomsNameStringsForTheProcess) {
    ATOM program = GlobalAddAtom("PROGMAN");
    ASSERT_NE(program, 0);
    // Adding the same name in another case returns the same atom and raises its count to two, so
    // two deletions are needed before it is gone. The spelling of the first addition is the one
    // kept.
    EXPECT_EQ(GlobalAddAtom("progman"), program);
    EXPECT_EQ(GlobalFindAtom("Progman"), program);
    char name[16];
    EXPECT_EQ(GlobalGetAtomName(program, name, sizeof name), 7u);
    EXPECT_STREQ(name, "PROGMAN");
    GlobalDeleteAtom(program);
    EXPECT_EQ(GlobalFindAtom("PROGMAN"), program) << "added twice, deleted once";
    GlobalDeleteAtom(program);
    EXPECT_EQ(GlobalFindAtom("PROGMAN"), 0);
}

TEST(SystemTest, SharedBlockCarriesACommandAndPackedParametersRoundTrip) {
    const char command[] = "[CreateGroup(Zandor!,zandor.grp)]";
    HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_DDESHARE, sizeof command);
    ASSERT_NE(block, nullptr);
    std::memcpy(GlobalLock(block), command, sizeof command);
    GlobalUnlock(block);
    // The block's handle travels as an integer in the packed value. FreeDDElParam releases only
    // the packing, so the block is still readable afterwards and is freed separately.
    LPARAM packed = PackDDElParam(WM_DDE_ACK, 0x8000, reinterpret_cast<std::uintptr_t>(block));
    std::uintptr_t status = 0, carried = 0;
    ASSERT_TRUE(UnpackDDElParam(WM_DDE_ACK, packed, &status, &carried));
    FreeDDElParam(WM_DDE_ACK, packed);
    EXPECT_EQ(status, 0x8000u);
    EXPECT_STREQ(static_cast<const char*>(GlobalLock(reinterpret_cast<HGLOBAL>(carried))), command);
    EXPECT_EQ(GlobalSize(block), sizeof command);
    EXPECT_EQ(GlobalFree(block), nullptr);
}

TEST(SystemTest, LocalFoldersAreFixedDrives) {
    TempFolder folder;
    EXPECT_EQ(GetDriveType(folder.path().c_str()), DRIVE_FIXED);
    EXPECT_EQ(GetDriveType((folder.path() + "/missing").c_str()), 0u);
    UINT previous = SetErrorMode(SEM_NOOPENFILEERRORBOX);
    // SetErrorMode returns the mode it replaces, so one call both restores the old mode and shows
    // that the new one was in force.
    EXPECT_EQ(SetErrorMode(previous), SEM_NOOPENFILEERRORBOX);
}

TEST(SystemTest, ScreenSizeForTests) {
    SetScreenSizeForTesting(640, 480);
    EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), 640);
    EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), 480);
    // A size of 0 by 0 ends the override, and the metrics come from the real screen again.
    SetScreenSizeForTesting(0, 0);
    EXPECT_GT(GetSystemMetrics(SM_CXSCREEN), 0);
}

} // namespace
