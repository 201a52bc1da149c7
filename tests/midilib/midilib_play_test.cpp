// The command-line player given what is no song file: a pipe that nobody writes, a folder,
// /dev/zero, a file of 4 GB. It says so and ends at once, without the memory to hold them.
#include "../editor/frame/child_program.h"
#include "../editor/frame/special_files.h"
#include "../platform/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr long kMostMemoryKilobytes = 256 * 1024;

TEST(MidilibPlay, RefusesWhatIsNoSongFileAtOnce) {
    TempFolder folder;
    ::mkfifo(folder.file("pipe.mid").c_str(), 0600);
    fs::create_directory(folder.file("folder.mid"));
    const std::vector<std::uint8_t> song = {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0,
                                            96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
    ASSERT_TRUE(makeSparseFile(folder.file("huge.mid"), song, kFourGigabytes));
    for (const std::string& path : {folder.file("pipe.mid"), folder.file("folder.mid"),
                                    std::string("/dev/zero"), folder.file("huge.mid")}) {
        ChildProgram player({MIDILIB_PLAY_PATH, path, "Capture to File"},
                            {{"ZANDOR_MIDI_CAPTURE", folder.file("capture.txt")}});
        const auto said = player.lineStartingWith(path, std::chrono::seconds(30));
        EXPECT_TRUE(said) << path << ": no word within 30 s";
        if (said) {
            EXPECT_EQ(*said, path + " is not a Standard MIDI File that can be read");
        }
        player.kill();
        EXPECT_LT(player.peakKilobytes(), kMostMemoryKilobytes) << path;
    }
}

} // namespace
