// The command-line player given what is no song file: a pipe that nobody writes, a folder,
// /dev/zero. It says so and ends at once. A song followed by 4 GB of nothing plays, without
// the memory to hold the file.
#include "../editor/frame/child_program.h"
#include "../editor/frame/non_file_paths.h"
#include "../platform/temp_folder.h"

#include <filesystem>
#include <gtest/gtest.h>
#include <sys/stat.h>

namespace {

namespace fs = std::filesystem;

constexpr long kMostMemoryKilobytes = 256 * 1024;

TEST(MidilibPlayNonFiles, AreRefusedAtOnceAndALongTailIsNeverRead) {
    TempFolder folder;
    ::mkfifo(folder.file("pipe.mid").c_str(), 0600);
    fs::create_directory(folder.file("folder.mid"));
    const std::vector<std::uint8_t> song = {'M', 'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0,
                                            96,  'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0};
    ASSERT_TRUE(makeSparseFile(folder.file("huge.mid"), song, kFourGigabytes));
    struct Case {
        std::string path;
        std::string said; // the line it ends with
    };
    const Case cases[] = {
        {folder.file("pipe.mid"), folder.file("pipe.mid") + " cannot be opened"},
        {folder.file("folder.mid"), folder.file("folder.mid") + " cannot be opened"},
        {"/dev/zero", "/dev/zero cannot be opened"},
        {folder.file("huge.mid"), "stopped at tick 0"},
    };
    for (const Case& c : cases) {
        ChildProgram player(
            {MIDILIB_PLAY_PATH, c.path, "Capture to File"},
            {{"ZANDOR_MIDI_CAPTURE", folder.file("capture.txt")}, {"ZANDOR_SYNTH_AUDIO", "none"}});
        const auto said = player.lineStartingWith(c.said, std::chrono::seconds(30));
        EXPECT_TRUE(said) << c.path << ": not \"" << c.said << "\" within 30 s";
        player.kill();
        EXPECT_LT(player.peakKilobytes(), kMostMemoryKilobytes) << c.path;
    }
}

} // namespace
