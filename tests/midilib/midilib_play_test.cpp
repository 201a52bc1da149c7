// The developer's player midilib_play, run as a program: it reads files with the editor's
// loader and plays through the built-in synthesizer when no port is named.
#include "gm_song.h"
#include "player/midi_file_reader.h"
#include "wav_file.h"

#include <fcntl.h>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <spawn.h>
#include <sstream>
#include <string>
#include <sys/wait.h>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace midilib::test {
namespace {

constexpr const char* kSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

struct Outcome {
    // Stays -1 when the program could not be started, and is also -1 when a signal ended it, so it
    // never passes for a normal exit.
    int exitCode = -1;
    std::string errors;
};

class MidilibPlay : public ::testing::Test {
protected:
    void TearDown() override {
        // Removing a file that was never written is no error, so this also suits runs that made no
        // recording.
        for (const auto& path : {wav_, errors_, song_}) {
            std::filesystem::remove(path);
        }
    }

    // Runs midilib_play on the file with the built-in synthesizer recording to wav_.
    Outcome play(const std::vector<std::uint8_t>& file) {
        // The stream is a temporary, closed at the end of this statement, so the whole song is on
        // disk before the player starts.
        std::ofstream(song_, std::ios::binary)
            .write(reinterpret_cast<const char*>(file.data()),
                   static_cast<std::streamsize>(file.size()));
        // The test's own settings come ahead of the inherited ones, so a lookup that takes the
        // first match finds them even if the outer environment sets the same names.
        std::vector<std::string> environment = {
            "ZANDOR_SYNTH_SOUNDFONT=" + std::string(kSoundFont), "ZANDOR_SYNTH_AUDIO=file",
            "ZANDOR_SYNTH_WAV=" + wav_.string(), "JACK_NO_START_SERVER=1"};
        for (char** variable = environ; *variable != nullptr; ++variable) {
            environment.emplace_back(*variable);
        }
        // The pointers are collected only once the list of strings is complete, since adding a
        // string can move the others and leave earlier pointers dangling.
        std::vector<char*> envp;
        for (std::string& variable : environment) {
            envp.push_back(variable.data());
        }
        envp.push_back(nullptr);
        std::string program = MIDILIB_PLAY_PATH;
        std::string song = song_.string();
        char* argv[] = {program.data(), song.data(), nullptr};
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        // Descriptor 2 is standard error. The file is emptied on each run, so a test that plays
        // several songs reads only the messages of the latest one.
        posix_spawn_file_actions_addopen(&actions, 2, errors_.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0644);
        pid_t child = 0;
        Outcome outcome;
        // posix_spawn() returns 0 on success. The child is waited for before the error file is
        // read, so its text is complete by then.
        if (::posix_spawn(&child, program.c_str(), &actions, nullptr, argv, envp.data()) == 0) {
            int status = 0;
            ::waitpid(child, &status, 0);
            outcome.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        std::ifstream in(errors_);
        outcome.errors.assign(std::istreambuf_iterator<char>(in), {});
        return outcome;
    }

    // What the editor's loader says of the file: 0 or the number of its message.
    static int loaderVerdict(const std::vector<std::uint8_t>& file) {
        // Runs the loader in this process on the same bytes that play() writes to disk, which
        // gives the tests a verdict to hold the program against.
        std::istringstream in(std::string(file.begin(), file.end()));
        player::SongHeader header;
        player::TrackTable tracks;
        return player::readSong(in, header, tracks);
    }

    std::filesystem::path wav_ = scratch("song.wav");
    std::filesystem::path errors_ = scratch("errors.txt");
    std::filesystem::path song_ = scratch("song.mid");

private:
    static std::filesystem::path scratch(const std::string& name) {
        // The process number in the name keeps test programs running side by side from overwriting
        // each other's files.
        return std::filesystem::path(::testing::TempDir()) /
               ("midilib-play-" + std::to_string(::getpid()) + "-" + name);
    }
};

TEST_F(MidilibPlay, WithoutAPortASongSoundsThroughTheBuiltInSynthesizer) {
    const Outcome outcome = play(midiFile(makeGmSong(1)));
    ASSERT_EQ(outcome.exitCode, 0) << outcome.errors;
    const auto sound = readWav(wav_);
    ASSERT_TRUE(sound) << wav_;
    // A clean exit alone would also fit a silent recording, so the level of the sound is checked
    // too.
    EXPECT_GT(rms(*sound, 0, 2), 0.01);
}

GmSong withTracks(int count, std::size_t bytesEach) {
    GmSong song;
    song.division = 96;
    for (int i = 0; i < count; ++i) {
        std::vector<std::uint8_t> track;
        // Padding of zero-length text events, then the end of the track: at most bytesEach.
        while (track.size() + 4 + 4 <= bytesEach) {
            track.insert(track.end(), {0x00, 0xFF, 0x01, 0x00});
        }
        track.insert(track.end(), {0x00, 0xFF, 0x2F, 0x00});
        song.tracks.push_back(track);
    }
    return song;
}

std::vector<std::uint8_t> withCount(std::vector<std::uint8_t> file, std::uint16_t count) {
    // The track count of a MIDI file header is at offsets 10 and 11, high byte first, so 0x8000
    // becomes 80 00. Only the count changes; the file still holds the tracks it had.
    file[10] = static_cast<std::uint8_t>(count >> 8);
    file[11] = static_cast<std::uint8_t>(count);
    return file;
}

struct FileCase {
    const char* what;
    std::vector<std::uint8_t> file;
    bool editorRefuses; // what the editor's loader is known to do with it
};

// Each file is played or refused as the editor's loader decides, with the loader's message.
TEST_F(MidilibPlay, ReadsEveryFileAsTheEditorsLoaderDoes) {
    // 64 and 65 tracks lie on either side of the loader's limit. The last two files claim huge
    // counts but hold a single track, and the loader accepts them.
    const FileCase cases[] = {
        {"64 tracks", midiFile(withTracks(64, 8)), false},
        {"65 tracks", midiFile(withTracks(65, 8)), true},
        {"a track longer than 65534 bytes", midiFile(withTracks(1, 65540)), true},
        {"a count of 0x8000 tracks", withCount(midiFile(withTracks(1, 8)), 0x8000), false},
        {"a count of 0xFFFF tracks", withCount(midiFile(withTracks(1, 8)), 0xFFFF), false},
    };
    for (const FileCase& c : cases) {
        const int verdict = loaderVerdict(c.file);
        // This checks the loader against the table, while the checks below compare the player with
        // the loader's actual verdict. If the loader changes, the failure here tells that apart
        // from a player that disagrees with it.
        EXPECT_EQ(verdict != 0, c.editorRefuses) << c.what << ": the editor's loader changed";
        const Outcome outcome = play(c.file);
        if (verdict == 0) {
            EXPECT_EQ(outcome.exitCode, 0) << c.what << ": " << outcome.errors;
        } else {
            // A refusal must give exit code 1 and also the loader's own message number, so a
            // player that failed for another reason does not pass.
            EXPECT_EQ(outcome.exitCode, 1) << c.what;
            EXPECT_NE(outcome.errors.find("(message " + std::to_string(verdict) + ")"),
                      std::string::npos)
                << c.what << ": " << outcome.errors;
        }
    }
}

} // namespace
} // namespace midilib::test
