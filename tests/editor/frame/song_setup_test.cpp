// File Put Set-up into Song on the real start-up with MIDI at the capture port: real songs
// in a folder of the test, the file dialogs and the dialog "SongSetUp" answered as a user
// would, the written song read back by the MIDI library's parser and imported again.
#include "../../support/gs_bytes.h"
#include "../../support/gs_reset.h"
#include "capture_port_fixture.h"
#include "files/song_setup_dialog.h"
#include "midifile/track_events.h"
#include "setup_file_fixture.h"

#include <filesystem>

namespace {

using namespace setup_files;
using test_support::dataSet;
using test_support::joined;

const Bytes kSetUp = joined({test_support::gsReset(), dataSet({0x40, 0x00, 0x04}, {0x64}),
                             dataSet({0x40, 0x11, 0x19}, {0x50})});

// One event of a song as the parser reads it: its tick and the bytes that go out.
struct Sent {
    std::uint64_t tick;
    Bytes bytes;
    bool operator==(const Sent&) const = default;
};

// Format 0 at 96 ticks a beat, 500000 microseconds a beat; a song's own reset and data set,
// then its notes from tick 2 on.
Bytes songBytes(bool withOwnSetUp) {
    Bytes events = {0x00, 0xFF, 0x51, 0x03, 0x07, 0xA1, 0x20};
    if (withOwnSetUp) {
        for (const Bytes& message :
             {test_support::gsReset(), dataSet({0x40, 0x11, 0x19}, {0x10})}) {
            events.push_back(0x00);
            events.push_back(0xF0);
            events.push_back(static_cast<std::uint8_t>(message.size() - 1));
            events.insert(events.end(), message.begin() + 1, message.end());
        }
    }
    for (std::uint8_t byte :
         {0x02, 0x90, 0x3C, 0x40, 0x60, 0x3C, 0x00, 0x00, 0xC1, 0x05, 0x30, 0xFF, 0x2F, 0x00}) {
        events.push_back(byte);
    }
    const Bytes header = {
        'M', 'T', 'h', 'd', 0,   0,   0,   6, 0, 0, 0,
        1,   0,   96,  'M', 'T', 'r', 'k', 0, 0, 0, static_cast<std::uint8_t>(events.size())};
    return joined({header, events});
}

std::vector<Sent> sentEvents(const Bytes& file) {
    const std::span<const std::uint8_t> block(file.begin() + 22, file.end());
    const midifile::ParsedTrack track = midifile::parseTrack(block);
    EXPECT_EQ(track.fault, midifile::TrackFault::None);
    std::vector<Sent> sent;
    for (const midifile::TrackEvent& event : track.events) {
        if (event.kind == midifile::TrackEventKind::Channel) {
            sent.push_back({event.tick, Bytes(event.bytes, event.bytes + event.size)});
        } else if (event.kind == midifile::TrackEventKind::SysEx) {
            Bytes message{0xF0};
            message.insert(message.end(), block.begin() + event.offset,
                           block.begin() + event.offset + event.length);
            sent.push_back({event.tick, message});
        }
    }
    return sent;
}

class SongSetUpTest : public SetUpFilesTest<CapturePortTest> {
protected:
    // The command through the menu's number: the song chosen, the offered name taken, the
    // box checked or not.
    void putIntoSong(const std::string& song, bool replace) {
        chooseFile = [this, song](const FileDialogRecord& record) -> std::optional<std::string> {
            if (!record.save) {
                return folder.file(song);
            }
            chooseFile = nullptr;
            return record.offeredFile;
        };
        later([this, replace] {
            HWND dialog = FindWindow(nullptr, "Put Set-up into Song");
            ASSERT_NE(dialog, nullptr);
            checkedAtFirst = IsDlgButtonChecked(dialog, files::kSongSetUpReplaceId) == BST_CHECKED;
            if (!replace) {
                SendMessage(GetDlgItem(dialog, files::kSongSetUpReplaceId), BM_CLICK, 0, 0);
            }
            SendMessage(dialog, WM_COMMAND, IDOK, 0);
        });
        command(cmd::kPutSetUpIntoSong);
    }
    bool checkedAtFirst = false;
};

TEST_F(SongSetUpTest, TheWrittenSongImportsAsThePatchAndKeepsTheSongsEventsMovedByTheLeadIn) {
    writeFile("setup.SYX", kSetUp);
    run(kImport, "setup.SYX");
    const Bytes patch = patchStream();
    command(kNew);
    const std::size_t sentBefore = captured().size();
    run(kImport, "setup.SYX");
    auto patchSent = capturedHex();
    patchSent.erase(patchSent.begin(), patchSent.begin() + static_cast<std::ptrdiff_t>(sentBefore));

    struct Case {
        const char* name;
        bool ownSetUp;
        bool replace;
        const char* box;
        std::size_t songEventsKept; // of the song's own, from its first
    };
    // 96 ticks a beat: 10 after the reset, 5 after each data set; the set-up ends at tick 20,
    // after the song's first note at tick 2, so the song moves one beat.
    const std::vector<Case> cases = {
        {"no set-up of its own", false, true,
         "Set-up put into the song: 3 messages in front, the song moved 1 beats later, 0 of the "
         "song's own messages left out",
         0},
        {"its own set-up replaced", true, true,
         "Set-up put into the song: 3 messages in front, the song moved 1 beats later, 2 of the "
         "song's own messages left out",
         2},
        {"its own set-up kept", true, false,
         "Set-up put into the song: 3 messages in front, the song moved 1 beats later, 0 of the "
         "song's own messages left out",
         0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Bytes song = songBytes(c.ownSetUp);
        writeFile("song.MID", song);
        std::filesystem::remove(folder.file("song-gs.MID"));
        boxes.clear();
        fileDialogs.clear();
        putIntoSong("song.MID", c.replace);
        ASSERT_EQ(fileDialogs.size(), 2u);
        EXPECT_EQ(fileDialogs[0].filters,
                  (std::vector<std::pair<std::string, std::string>>{
                      {"MIDI Format Files", "*.MID;*.MFF"}, {"All Files (*.*)", "*.*"}}));
        EXPECT_EQ(fileDialogs[1].offeredFile, folder.file("song-gs.MID"));
        EXPECT_TRUE(checkedAtFirst);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.box});
        EXPECT_EQ(readFile("song.MID"), song) << "the song itself is never written";

        const std::vector<Sent> written = sentEvents(readFile("song-gs.MID"));
        const std::vector<Sent> original = sentEvents(song);
        ASSERT_EQ(written.size(), 3 + original.size() - (c.ownSetUp && c.replace ? 2 : 0));
        EXPECT_EQ(written[0], (Sent{0, test_support::gsReset()}));
        EXPECT_EQ(written[1], (Sent{10, dataSet({0x40, 0x00, 0x04}, {0x64})}));
        EXPECT_EQ(written[2], (Sent{15, dataSet({0x40, 0x11, 0x19}, {0x50})}));
        const std::size_t from = c.ownSetUp && c.replace ? 2 : 0;
        for (std::size_t i = from; i < original.size(); ++i) {
            EXPECT_EQ(written[3 + i - from], (Sent{original[i].tick + 96, original[i].bytes})) << i;
        }

        command(kNew);
        ASSERT_NE(patchStream(), patch);
        const std::size_t beforeImport = captured().size();
        boxes.clear();
        run(kImport, "song-gs.MID");
        if (c.ownSetUp && !c.replace) {
            EXPECT_NE(patchStream(), patch) << "the song's own set-up follows and changes it";
            continue;
        }
        EXPECT_EQ(patchStream(), patch);
        auto sent = capturedHex();
        sent.erase(sent.begin(), sent.begin() + static_cast<std::ptrdiff_t>(beforeImport));
        EXPECT_EQ(sent, patchSent) << "the module gets the patch as the set-up sent it";
    }
}

TEST_F(SongSetUpTest, RefusedSongsAreReportedAndNothingIsWritten) {
    struct Case {
        const char* name;
        Bytes song;
        const char* text;
    };
    const Bytes song = songBytes(false);
    Bytes format2 = song;
    format2[9] = 2;
    const std::vector<Case> cases = {
        {"format 2", format2,
         "The song is a format 2 MIDI file (independent patterns): a set-up cannot go in front "
         "of it"},
        {"cut short", Bytes(song.begin(), song.begin() + 30),
         "The file you selected is a damaged MIDI file"},
    };
    for (const Case& c : cases) {
        writeFile("bad.MID", c.song);
        boxes.clear();
        putIntoSong("bad.MID", true);
        EXPECT_EQ(boxTexts(), std::vector<std::string>{c.text}) << c.name;
        EXPECT_FALSE(std::filesystem::exists(folder.file("bad-gs.MID"))) << c.name;
    }

    // Chosen as the file to write, the song itself is refused and stays as it was.
    const Bytes good = songBytes(false);
    writeFile("song.MID", good);
    boxes.clear();
    chooseFile = [this](const FileDialogRecord&) -> std::optional<std::string> {
        return folder.file("song.MID");
    };
    answerBox = [](const MessageBoxRecord& box) {
        return box.text.find("Do you want to replace it?") != std::string::npos ? IDYES : IDOK;
    };
    later([] { SendMessage(FindWindow(nullptr, "Put Set-up into Song"), WM_COMMAND, IDOK, 0); });
    command(cmd::kPutSetUpIntoSong);
    EXPECT_EQ(boxTexts().back(),
              "The song cannot be written over itself: choose another file to write");
    EXPECT_EQ(readFile("song.MID"), good);
}

// Setup "Module Timing" paces the set-up in the song: at 96 ticks a beat of 500000
// microseconds, 250 ms are 48 ticks and 125 ms are 24.
class SongSetUpTimedTest : public SongSetUpTest {
protected:
    void prepareProfiles() override {
        WritePrivateProfileString("Zandor!", "ModuleTiming", "Custom", "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "PauseMs", "125", "KZQMIDI.INI");
        WritePrivateProfileString("Zandor!", "ResetPauseMs", "250", "KZQMIDI.INI");
    }
};

TEST_F(SongSetUpTimedTest, TheSetUpKeepsTheModuleTimingsPauses) {
    writeFile("setup.SYX", kSetUp);
    run(kImport, "setup.SYX");
    writeFile("song.MID", songBytes(false));
    putIntoSong("song.MID", true);
    const std::vector<Sent> written = sentEvents(readFile("song-gs.MID"));
    ASSERT_GE(written.size(), 3u);
    EXPECT_EQ(written[0].tick, 0u);
    EXPECT_EQ(written[1].tick, 48u) << "after the reset";
    EXPECT_EQ(written[2].tick, 72u) << "after the first data set";
}

} // namespace
