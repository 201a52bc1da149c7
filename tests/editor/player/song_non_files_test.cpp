// Load MIDI File on the real start-up, given what is no song file: a pipe that nobody
// writes, a folder, /dev/zero. Each is refused at once with the message that the file cannot
// be opened. A song followed by 4 GB of nothing plays, and only its tracks are read.
#include "../../support/message_texts.h"
#include "../frame/non_file_paths.h"
#include "player_fixture.h"

#include <filesystem>
#include <sys/stat.h>

namespace player::test {
namespace {

namespace fs = std::filesystem;

using SongNonFiles = PlayerTest;

TEST_F(SongNonFiles, AreRefusedAtOnceAndALongTailIsNeverRead) {
    ::mkfifo(songs.file("pipe.MID").c_str(), 0600);
    fs::create_directory(songs.file("folder.MID"));
    fs::create_symlink("/dev/zero", songs.file("zero.MID"));
    const Bytes song = songFile({scaleTrack(60, 1, 20000)});
    ASSERT_TRUE(makeSparseFile(songs.file("huge.MID"), song, kFourGigabytes));
    struct Case {
        const char* name;
        std::vector<std::string> messages;
        bool loaded;
    };
    const std::string kCannotOpen = test_support::messageText(1034);
    const Case cases[] = {
        {"pipe.MID", {kCannotOpen}, false},
        {"folder.MID", {kCannotOpen}, false},
        {"zero.MID", {kCannotOpen}, false},
        {"huge.MID", {}, true},
    };
    for (const Case& c : cases) {
        boxes.clear();
        const std::string path = songs.file(c.name);
        chooseFileOnce(path);
        const long memoryBefore = peakResidentKilobytes();
        PipeWatch watch(path);
        SendMessage(frame::frameState().hwndMain, WM_COMMAND, 1276, 0);
        EXPECT_FALSE(watch.finish()) << c.name << ": the load blocked";
        EXPECT_EQ(boxTexts(), c.messages) << c.name;
        EXPECT_EQ(playerState().songLoaded, c.loaded) << c.name;
        EXPECT_LT(peakResidentKilobytes() - memoryBefore, kMostMemoryAnOpenMayTakeKilobytes)
            << c.name;
    }
    EXPECT_EQ(playerState().trackTable.trackMemory[0], scaleTrack(60, 1, 20000));
}

} // namespace
} // namespace player::test
