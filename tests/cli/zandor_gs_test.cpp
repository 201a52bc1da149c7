// zandor-gs as a user runs it: the built program on real files in a folder of the test,
// its exit codes, its messages and what it writes; songs read back by python3-mido and
// played by TiMidity++ and FluidSynth.
#include "files/patch_file.h"
#include "midifile/file_writer.h"
#include "platform/temp_folder.h"
#include "support/gs_bytes.h"
#include "support/gs_reset.h"

#include <algorithm>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <random>
#include <spawn.h>
#include <sstream>
#include <sys/stat.h>
#include <sys/wait.h>

// POSIX leaves this declaration to the program. spawn() hands the array to each child, so a
// variable set in the test's own process reaches zandor-gs too.
extern char** environ;

namespace {

namespace fs = std::filesystem;
using Bytes = std::vector<std::uint8_t>;
using test_support::dataSet;
using test_support::joined;

// What is left of a finished child. The code stays -1 when the program could not be started or was
// ended by a signal, which no real exit code (0 to 255) can be mistaken for.
struct Outcome {
    int code = -1;
    std::string out;
    std::string err;
};

class ZandorGsTest : public ::testing::Test {
protected:
    // Runs a program without a shell, its output and errors into files of the folder.
    Outcome spawn(std::vector<std::string> argv) const {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        // The path comes from a temporary string; posix_spawn_file_actions_addopen copies it, so
        // it need not outlive the call. Each run truncates the two files, so an Outcome holds the
        // text of one run only.
        posix_spawn_file_actions_addopen(&actions, 1, folder.file(".out").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        posix_spawn_file_actions_addopen(&actions, 2, folder.file(".err").c_str(),
                                         O_WRONLY | O_CREAT | O_TRUNC, 0600);
        // posix_spawnp wants mutable, null-terminated char pointers. They point into argv, which
        // is taken by value and not changed after this, so they stay valid until the child has
        // started.
        std::vector<char*> args;
        for (std::string& arg : argv) {
            args.push_back(arg.data());
        }
        args.push_back(nullptr);
        pid_t pid = 0;
        Outcome run;
        // The "p" form searches PATH for a name without a slash, which is how timidity and
        // fluidsynth are found.
        if (posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ) == 0) {
            int status = 0;
            // The output files are read only after the child has ended; before that they could
            // hold half of its text.
            waitpid(pid, &status, 0);
            run.code = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        posix_spawn_file_actions_destroy(&actions);
        run.out = folder.read(".out");
        run.err = folder.read(".err");
        return run;
    }
    // Runs zandor-gs with file names placed in the test's folder. An argument counts as a file
    // name when it has a dot, no slash and no leading dash: "setup.syx" becomes a full path, while
    // "show", "--port" and "Capture to File" pass unchanged. A port name or option value with a
    // dot in it would be rewritten as well.
    Outcome gs(std::vector<std::string> args) const {
        for (std::string& arg : args) {
            if (!arg.starts_with("-") && arg.find('/') == std::string::npos &&
                arg.find('.') != std::string::npos) {
                arg = folder.file(arg);
            }
        }
        // Inserted after the loop, so that the program's own path is not put through the file name
        // rule.
        args.insert(args.begin(), ZANDOR_GS);
        return spawn(args);
    }
    // Built from iterators rather than from a C string, because patch and MIDI bytes include
    // zeros.
    void write(const std::string& name, const Bytes& bytes) const {
        folder.write(name, std::string(bytes.begin(), bytes.end()));
    }
    Bytes read(const std::string& name) const {
        const std::string text = folder.read(name);
        return Bytes(text.begin(), text.end());
    }
    bool exists(const std::string& name) const { return fs::exists(folder.file(name)); }
    // What python3-mido reads: "format F division D", then "track tick BYTES" per event.
    std::vector<std::string> events(const std::string& name) const {
        // The outside reader checks the written songs independently of the project's own MIDI
        // code. A failed run is reported but does not end the test; the lines it did print are
        // still returned.
        const Outcome run = spawn({"/usr/bin/python3", DUMP_EVENTS, folder.file(name)});
        EXPECT_EQ(run.code, 0) << run.err;
        std::vector<std::string> lines;
        std::istringstream in(run.out);
        for (std::string line; std::getline(in, line);) {
            lines.push_back(line);
        }
        return lines;
    }

    TempFolder folder;
};

// A patch file holding every stream byte at random, the GS reset's byte left at 0.
Bytes randomPatchFile(unsigned seed) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(seed);
    Bytes file(files::kPatchSignature.begin(), files::kPatchSignature.end());
    file.push_back(0);
    // Starts at 1 because the zero pushed above is stream byte 0; together they make 1993 bytes
    // after the signature. The mask keeps each one in 0 to 127, the range of a MIDI data byte.
    for (int i = 1; i < 1993; ++i) {
        file.push_back(static_cast<std::uint8_t>(random() & 0x7F));
    }
    return file;
}

// Part 3 (block 3) Reverb Send 80 and master volume 100.
const Bytes kSetUp = joined({test_support::gsReset(), dataSet({0x40, 0x13, 0x22}, {0x50}),
                             dataSet({0x40, 0x00, 0x04}, {0x64})});

// Fixes the exit codes of diff, which other tests here rely on: 1 when the set-ups differ, 0 with
// no output when they are equal.
TEST_F(ZandorGsTest, ShowAndDiffSpeakInTheMonitorsWords) {
    write("setup.syx", kSetUp);
    Outcome run = gs({"show", "setup.syx"});
    EXPECT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.out.find("Part 3 Reverb Send = 80\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find(" = 100\n"), std::string::npos) << run.out;
    EXPECT_EQ(run.err, "");

    // 0x20 is the 32 of the expected line, against 0x50 = 80 in setup.syx. The master volume is
    // missing here, so it may add a line of its own; only the Reverb Send line is looked for.
    write("other.syx", joined({test_support::gsReset(), dataSet({0x40, 0x13, 0x22}, {0x20})}));
    run = gs({"diff", "setup.syx", "other.syx"});
    EXPECT_EQ(run.code, 1);
    EXPECT_NE(run.out.find("Part 3 Reverb Send: 80 -> 32\n"), std::string::npos) << run.out;
    // The same set-up in two file forms must show no difference: diff compares the settings, not
    // the bytes of the files.
    ASSERT_EQ(gs({"convert", "setup.syx", "setup.scd"}).code, 0);
    run = gs({"diff", "setup.syx", "setup.scd"});
    EXPECT_EQ(run.code, 0) << run.out << run.err;
    EXPECT_EQ(run.out, "");
}

// Goes from patch file to SysEx or song file and back. From the second pass on b.scd already
// exists, so this also needs convert to replace an existing output that is not its input.
TEST_F(ZandorGsTest, RoundTripsKeepEveryByte) {
    for (unsigned seed = 1; seed <= 3; ++seed) {
        const Bytes patch = randomPatchFile(seed);
        write("a.scd", patch);
        for (const char* via : {"a.syx", "a.mid"}) {
            ASSERT_EQ(gs({"convert", "a.scd", via}).code, 0) << via;
            const Outcome back = gs({"convert", via, "b.scd"});
            ASSERT_EQ(back.code, 0) << back.err;
            EXPECT_EQ(read("b.scd"), patch) << seed << " via " << via;
        }
    }
}

TEST_F(ZandorGsTest, EveryCommandHasItsHelp) {
    for (const char* command : {"show", "diff", "convert", "into-song", "send", "read", "ports"}) {
        const Outcome run = gs({command, "--help"});
        EXPECT_EQ(run.code, 0) << command;
        // rfind with position 0 can only match at the start, so the usage line must be the first
        // thing printed, and on standard output.
        EXPECT_EQ(run.out.rfind(std::string("usage: zandor-gs ") + command, 0), 0u) << run.out;
    }
    // Without --help, a missing argument, an unknown command and no command at all are errors of
    // use with code 2, apart from the 1 that diff gives for a difference.
    EXPECT_EQ(gs({"show"}).code, 2);
    EXPECT_EQ(gs({"frobnicate"}).code, 2);
    EXPECT_EQ(gs({}).code, 2);
}

// Runs each bad file through every place where a command reads one, and looks for output files
// after each run.
TEST_F(ZandorGsTest, BadInputsExitTwoNameTheFileAndWriteNothing) {
    write("song.mid", joined({{'M',  'T', 'h', 'd', 0,   0, 0, 6, 0, 0, 0,    1,    0x01,
                               0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0}}));
    write("good.scd", randomPatchFile(7));
    const Bytes good = read("good.scd");
    // Cut inside the stream: 1000 bytes cannot hold the 1993 that follow the signature.
    write("truncated.scd", Bytes(good.begin(), good.begin() + 1000));
    write("empty.syx", {});
    fs::create_directory(folder.file("folder.scd"));
    // Opening a FIFO for reading normally waits for a writer, and none comes here. A program that
    // did so would hang, and the test with it in waitpid.
    ASSERT_EQ(::mkfifo(folder.file("fifo.syx").c_str(), 0600), 0);
    write("huge.mid", {});
    // 4 GiB, computed in uintmax_t because 4 << 30 does not fit a 32-bit int. The file only gets
    // its length set, so on a file system with sparse files it takes hardly any space.
    fs::resize_file(folder.file("huge.mid"), std::uintmax_t{4} << 30);
    write("wrong.syx", {'R', 'I', 'F', 'F', 0, 0, 0, 0});
    // The same bytes as song.mid but for the format number, so the format alone can be the reason
    // for its refusal.
    write("format2.mid", {'M',  'T', 'h', 'd', 0,   0, 0, 6, 0, 2, 0,    1,    0x01,
                          0xE0, 'M', 'T', 'r', 'k', 0, 0, 0, 4, 0, 0xFF, 0x2F, 0});
    struct Case {
        const char* file;
        const char* fault;
    };
    const std::vector<Case> cases = {
        {"truncated.scd", "not a Zandor! patch file"},
        {"empty.syx", "neither a patch file"},
        {"folder.scd", "cannot be opened as a file"},
        {"fifo.syx", "cannot be opened as a file"},
        {"huge.mid", "too large"},
        {"wrong.syx", "neither a patch file"},
    };
    for (const Case& c : cases) {
        for (const std::vector<std::string>& args : {std::vector<std::string>{"show", c.file},
                                                     {"convert", c.file, "out.scd"},
                                                     {"into-song", c.file, "song.mid", "out.mid"},
                                                     {"into-song", "good.scd", c.file, "out.mid"},
                                                     {"diff", "good.scd", c.file}}) {
            const Outcome run = gs(args);
            EXPECT_EQ(run.code, 2) << args[0] << " " << c.file;
            // gs() has turned the name into a full path, and the message must give it in that
            // form.
            EXPECT_NE(run.err.find(folder.file(c.file) + ": "), std::string::npos) << run.err;
            // With good.scd as the set-up, the bad file stands in the song's place and is judged
            // as a song, so the wording of its fault may differ. Only the file's name is required
            // there.
            if (args[0] != "into-song" || args[1] != "good.scd") {
                EXPECT_NE(run.err.find(c.fault), std::string::npos) << c.file << ": " << run.err;
            }
            EXPECT_FALSE(exists("out.scd") || exists("out.mid")) << args[0] << " " << c.file;
        }
    }
    Outcome run = gs({"into-song", "good.scd", "format2.mid", "out.mid"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("format 2"), std::string::npos) << run.err;
    // An output that is also the input must be refused before anything is opened for writing; the
    // comparison with the bytes read earlier shows that the patch is untouched.
    run = gs({"convert", "good.scd", "good.scd"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("never written over"), std::string::npos) << run.err;
    EXPECT_EQ(read("good.scd"), good);
    // The same rule for the song: its size must still be 26 at the end, 14 bytes of file header, 8
    // of track header and 4 of track data.
    EXPECT_EQ(gs({"into-song", "good.scd", "song.mid", "song.mid"}).code, 2);
    EXPECT_EQ(gs({"convert", "good.scd", "out.wav"}).code, 2);
    EXPECT_FALSE(exists("out.wav"));
    EXPECT_EQ(fs::directory_entry(folder.file("song.mid")).file_size(), 26u);
}

// Songs of the tests: tracks of (delta, event bytes).
using Track = std::vector<std::pair<std::uint32_t, Bytes>>;

// Assembles a MIDI file by hand. Event bytes are copied as given, so a track can use running
// status by leaving out a status byte, and each track must bring its own end-of-track event.
Bytes song(std::uint16_t format, const std::vector<Track>& tracks, std::uint16_t division = 480) {
    Bytes file;
    midifile::putFileHeader(file, {format, static_cast<std::uint16_t>(tracks.size()), division});
    for (const Track& track : tracks) {
        Bytes events;
        for (const auto& [delta, bytes] : track) {
            midifile::putVariableLength(events, delta);
            events.insert(events.end(), bytes.begin(), bytes.end());
        }
        midifile::putTrackChunk(file, events);
    }
    return file;
}

// Turns a complete message into its form in a MIDI file: F0, the count of the bytes after it, then
// those bytes with the closing F7. A six-byte message becomes F0 05 and its last five bytes. The
// count is written as one byte, which is right only up to 127.
Bytes sysEx(const Bytes& message) {
    Bytes event = {0xF0, static_cast<std::uint8_t>(message.size() - 1)};
    event.insert(event.end(), message.begin() + 1, message.end());
    return event;
}

// 07 A1 20 is 500000 microseconds a quarter note. At 480 ticks that makes 48 ticks 50 ms and 24
// ticks 25 ms.
const Bytes kTempo = {0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
const Bytes kName = {0xFF, 0x03, 0x04, 'S', 'o', 'n', 'g'};
const Bytes kEnd = {0xFF, 0x2F, 0x00};
const Bytes kSongReset = test_support::gsReset();
// Addresses another block than kSetUp does, so it leaves a difference behind when the song's own
// set-up is kept.
const Bytes kSongDataSet = dataSet({0x40, 0x11, 0x19}, {0x20});

struct SongCase {
    const char* name;
    Bytes song;
    bool keep;
    std::uint64_t leadIn;             // ticks
    std::vector<std::size_t> leftOut; // lines of the song's dump that are left out
};

// Upper-case pairs with one blank between them, as the event dump and the capture file write them:
// {0x90, 0x3C} gives "90 3C".
std::string hex(const Bytes& bytes) {
    std::string text;
    for (std::uint8_t byte : bytes) {
        static const char digits[] = "0123456789ABCDEF";
        text += text.empty() ? "" : " ";
        text += digits[byte >> 4];
        text += digits[byte & 15];
    }
    return text;
}

// Builds the expected dump from the dump of the input song and compares it with that of the
// output. Then it reads the set-up back and has two players render the result.
TEST_F(ZandorGsTest, IntoSongPutsTheSetUpInFrontAndKeepsEverySongEvent) {
    const Bytes ownSetUp = song(
        1, {{{0, kTempo},
             {0, kName},
             {0, sysEx(kSongReset)},
             {24, sysEx(kSongDataSet)},
             {10, sysEx(test_support::kGmOn)},
             {400, {0xB0, 0x07, 0x64}},
             {2000, kEnd}},
            {{40, {0x90, 0x3C, 0x40}}, {100, {0x3C, 0x00}}, {0, {0xB1, 0x0A, 0x20}}, {10, kEnd}}});
    const std::vector<SongCase> cases = {
        {"format 0, a note at tick 10",
         song(0, {{{0, kTempo},
                   {0, kName},
                   {10, {0x90, 0x3C, 0x40}},
                   {480, {0x80, 0x3C, 0}},
                   {0, kEnd}}}),
         false,
         480,
         {}},
        {"format 0, the song starts after the set-up",
         song(0, {{{0, kTempo}, {960, {0x90, 0x3C, 0x40}}, {480, {0x3C, 0}}, {0, kEnd}}}),
         false,
         0,
         {}},
        {"format 1 with its own set-up, replaced", ownSetUp, false, 480, {3, 4, 5}},
        {"format 1 with its own set-up, kept", ownSetUp, true, 480, {}},
    };
    write("setup.syx", kSetUp);
    for (const SongCase& c : cases) {
        SCOPED_TRACE(c.name);
        write("song.mid", c.song);
        // Otherwise the song of the case before could pass for the output of a run that wrote
        // nothing.
        fs::remove(folder.file("out.mid"));
        std::vector<std::string> args = {"into-song", "setup.syx", "song.mid", "out.mid"};
        if (c.keep) {
            args.push_back("--keep-song-setup");
        }
        const Outcome run = gs(args);
        ASSERT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.err.find(std::to_string(c.leftOut.size()) + " of the song's own"),
                  std::string::npos)
            << run.err;
        EXPECT_NE(run.err.find(c.leadIn == 0 ? "did not move" : "moved 1 beats (480 ticks)"),
                  std::string::npos)
            << run.err;

        // At 480 ticks a beat and 500000 microseconds a beat: 48 ticks after the reset, 24
        // after each data set.
        const std::vector<std::string> set = {"0 0 " + hex(test_support::gsReset()),
                                              "0 48 " + hex(dataSet({0x40, 0x00, 0x04}, {0x64})),
                                              "0 72 " + hex(dataSet({0x40, 0x13, 0x22}, {0x50}))};
        std::vector<std::string> expected;
        const std::vector<std::string> before = events("song.mid");
        // Stays 0 until the set-up has been placed, so it goes in once. The set-up's lines follow
        // address order, the master volume before the Reverb Send, although kSetUp has them the
        // other way round.
        std::size_t put = 0;
        for (std::size_t i = 0; i < before.size(); ++i) {
            // Skipped before the set-up is placed: in the replaced case the three lines stand in
            // front of the controller, in the kept case in front of the song's own reset.
            if (std::ranges::find(c.leftOut, i) != c.leftOut.end()) {
                continue;
            }
            std::istringstream line(before[i]);
            std::string track;
            std::uint64_t tick = 0;
            line >> track >> tick;
            std::string rest;
            std::getline(line, rest);
            // Meta events at tick 0, such as tempo and name, stay at the front and do not move.
            // End of track is excepted, since it has to stay last. The rest of a line begins with
            // the blank after the tick, hence the blank in " FF".
            const bool stays =
                i > 0 && tick == 0 && rest.starts_with(" FF") && !rest.starts_with(" FF 2F");
            if (track == "0" && !stays && put == 0) {
                expected.insert(expected.end(), set.begin(), set.end());
                put = set.size();
            }
            // A note at tick 10 is expected at 490 with a lead-in of 480. The format line is no
            // event and is passed on as it was.
            if (i > 0 && !stays) {
                tick += c.leadIn;
            }
            expected.push_back(i == 0 ? before[i] : track + " " + std::to_string(tick) + rest);
        }
        const std::vector<std::string> after = events("out.mid");
        // Messages at one tick keep their order but the set-up, when the song does not move,
        // comes before the song's later events only; compare as sorted per track and tick.
        auto sorted = [](std::vector<std::string> lines) {
            // Ticks are compared as numbers; as text, 490 would come before 72. The stable sort
            // keeps the order within one tick, so a swap there still fails the test.
            std::ranges::stable_sort(lines, [](const std::string& a, const std::string& b) {
                std::istringstream x(a), y(b);
                std::string ta, tb;
                std::uint64_t ka = 0, kb = 0;
                x >> ta >> ka;
                y >> tb >> kb;
                return std::tie(ta, ka) < std::tie(tb, kb);
            });
            return lines;
        };
        EXPECT_EQ(sorted(after), sorted(expected));

        // Importing the written song gives the set-up back, when the song's own is left out.
        const Outcome diff = gs({"diff", "setup.syx", "out.mid"});
        // When the song keeps its own reset, data set and GM On, they are read back with the
        // set-up, and diff must find a difference.
        EXPECT_EQ(diff.code, c.keep ? 1 : 0) << diff.out;

        const std::string wav = folder.file("out.wav");
        EXPECT_EQ(spawn({"timidity", "-c", "/etc/timidity/timgm6mb.cfg", "-Ow", "-o", wav,
                         folder.file("out.mid")})
                      .code,
                  0);
        // A WAV header alone takes some 44 bytes, so a file of this size holds sound as well.
        EXPECT_GT(fs::file_size(wav), 1000u);
        // Removed so that the size check below measures FluidSynth's file and not the one
        // TiMidity++ left.
        fs::remove(wav);
        EXPECT_EQ(spawn({"fluidsynth", "-ni", "-F", wav, "/usr/share/sounds/sf2/TimGM6mb.sf2",
                         folder.file("out.mid")})
                      .code,
                  0);
        EXPECT_GT(fs::file_size(wav), 1000u);
    }
}

// The capture port takes its time like a cable port: the module's pauses are kept.
TEST_F(ZandorGsTest, SendPacesThePatchToTheNamedPortAndReadTakesItsAnswers) {
    const std::string capture = folder.file("capture.txt");
    // Named objects rather than temporaries, because the settings must last through every run of
    // zandor-gs below.
    const ScopedEnvironment captureFile("ZANDOR_MIDI_CAPTURE", capture);
    const ScopedEnvironment silent("ZANDOR_SYNTH_AUDIO", "file");
    const ScopedEnvironment wav("ZANDOR_SYNTH_WAV", folder.file("synth.wav"));
    Outcome run = gs({"ports"});
    EXPECT_EQ(run.code, 0);
    EXPECT_NE(run.out.find("out\tCapture to File\n"), std::string::npos) << run.out;
    EXPECT_NE(run.out.find("out\tBuilt-in GS Synth\n"), std::string::npos) << run.out;

    write("setup.syx", kSetUp);
    for (const bool packed : {false, true}) {
        // Each round must see its own three messages alone; lines left from the round before would
        // spoil the count.
        fs::remove(capture);
        std::vector<std::string> args = {"send", "setup.syx", "--port", "Capture to File"};
        if (packed) {
            args.push_back("--packed");
        }
        run = gs(args);
        EXPECT_EQ(run.code, 0) << run.err;
        EXPECT_NE(run.err.find("sent 3 of 3 messages"), std::string::npos) << run.err;
        std::ifstream in(capture);
        std::vector<long long> times;
        std::vector<std::string> messages;
        for (std::string line; std::getline(in, line);) {
            // A captured line is a time in microseconds, a blank and the message in hexadecimal,
            // which has blanks of its own; so it is split at the first one only.
            times.push_back(std::stoll(line.substr(0, line.find(' '))));
            messages.push_back(line.substr(line.find(' ') + 1));
        }
        EXPECT_EQ(messages, (std::vector<std::string>{hex(test_support::gsReset()),
                                                      hex(dataSet({0x40, 0x00, 0x04}, {0x64})),
                                                      hex(dataSet({0x40, 0x13, 0x22}, {0x50}))}));
        // Ends the test here when a message is missing, since the lines below index all three
        // times.
        ASSERT_EQ(times.size(), 3u);
        // Only lower limits: a busy machine may stretch a pause, but a shorter one would not give
        // the module its time.
        EXPECT_GE(times[1] - times[0], 50'000) << "the pause after the reset";
        EXPECT_GE(times[2] - times[1], 25'000) << "the pause after a data set";
    }

    // A fresh built-in synthesizer answers every request with its defaults.
    write("reset.syx", test_support::gsReset());
    run = gs({"read", "module.scd", "--port", "Built-in GS Synth"});
    ASSERT_EQ(run.code, 0) << run.err;
    EXPECT_NE(run.err.find("read 35 of 35 blocks"), std::string::npos) << run.err;
    // reset.syx holds the reset alone, so equality means that the values read from the synthesizer
    // are the defaults.
    EXPECT_EQ(gs({"diff", "module.scd", "reset.syx"}).code, 0);

    // The capture port gives no answers, so the read must fail at its first request and leave no
    // file behind.
    run = gs({"read", "nothing.scd", "--port", "Capture to File"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("the module did not answer for Master Tune to Master Pan (40 00 00)"),
              std::string::npos)
        << run.err;
    EXPECT_FALSE(exists("nothing.scd"));
    run = gs({"send", "setup.syx", "--port", "No Such Port"});
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("No Such Port: is no output port"), std::string::npos) << run.err;
    // An option without its value is an error of use, not a send to some default port.
    EXPECT_EQ(gs({"send", "setup.syx", "--port"}).code, 2);
}

} // namespace
